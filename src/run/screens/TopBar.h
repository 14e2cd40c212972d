#pragma once
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class LeftTimeLabel;
class StageProgressBar;

// The strip at the top of a run: stage number, progress through the block of ten, clock, pause.
class TopBar : public eng::Node {
public:
    static constexpr int kPauseZOrder = 333;

    static TopBar* create();

    // The first argument is unused (always 1); the second is the stage.
    void renewStage(int unused, int stage);
    void renewLeftTime(float leftTime);
    void onPauseBtn();

    virtual eng::MenuItemImage* getPauseBtn() const { return pauseBtn; }
    virtual void setPauseBtn(eng::MenuItemImage* btn) { pauseBtn = btn; }
    LeftTimeLabel* getLeftTimeLabel() const { return leftTimeLabel; }
    eng::Label* getStageNumLabel() const { return stageNumLabel; }
    eng::Label* getStageLabel() const { return stageLabel; }
    StageProgressBar* getStageProgressBar() const { return stageProgressBar; }
    const char* className() const override { return "TopBar"; }
    // While the bar is shown, Escape and the pad's Start press pause, and losing the window's focus
    // presses it when the run is not paused already.
    void onEnter() override;
    void onExit() override;

protected:
    TopBar();
    bool init() override;

private:
    void generateBg();
    void generateLeftTimeLabel();
    void generateLabel();
    void generateStageProgressBar();
    void generatePauseBtn();

    eng::Size visibleSize;
    eng::Sprite* bg = nullptr;
    eng::Vec2 center;
    eng::Label* stageNumLabel = nullptr;
    eng::Label* stageLabel = nullptr;
    LeftTimeLabel* leftTimeLabel = nullptr;
    StageProgressBar* stageProgressBar = nullptr;
    eng::MenuItemImage* pauseBtn = nullptr;
};
