#pragma once
#include "engine/scene/Node.h"

namespace eng {
class Label;
class ProgressBar;
class Sprite;
}

// How much of the game is done: a bar from stage 0 to the final stage with the best stage riding on
// it, and "CLEAR!" once the final stage has been cleared.
class StartPopUpProgress : public eng::Node {
public:
    static StartPopUpProgress* create();    // autoreleased

    bool init() override;
    void generateProgressBar();
    void generateBestScoreBoard();
    void generateFinal();
    void generateRateLabel();
    void renewRate();

    float getProgress() const { return progress; }
    eng::Label* getRateLabel() const { return rateLabel; }
    eng::Label* getBestNumLabel() const { return bestNumLabel; }
    const char* className() const override { return "StartPopUpProgress"; }

protected:
    StartPopUpProgress() = default;

private:
    long long bestStage = 0;
    float progress = 0;
    // Children, owned by the node tree.
    eng::ProgressBar* bar = nullptr;
    eng::Sprite* barBg = nullptr;
    eng::Sprite* scoreBoard = nullptr;
    eng::Sprite* finalIcon = nullptr;
    eng::Label* bestLabel = nullptr;
    eng::Label* bestNumLabel = nullptr;
    eng::Label* finalLabel = nullptr;
    eng::Label* rateLabel = nullptr;
};
