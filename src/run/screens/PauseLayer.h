#pragma once
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}

// The pause screen over a run frozen by the pause button: music and effect toggles, home (leave the
// run without pay) and resume (continue the run as the pause found it). It swallows every touch.
class PauseLayer : public eng::Node {
public:
    static constexpr float kHomeTransition = 0.3f;

    // `physicsWasStepping`: whether the field's physics ran when the pause came (the tutorial may have
    // frozen it); resume puts it back so.
    static PauseLayer* create(bool physicsWasStepping);

    void onBgmBtn();
    void onSfxBtn();
    void onHomeBtn();
    void onResumeBtn();

    bool onTouchBegan(eng::Touch&) { return true; }
    void onTouchMoved(eng::Touch&) {}
    void onTouchEnded(eng::Touch&) {}

    const char* className() const override { return "PauseLayer"; }

protected:
    PauseLayer();
    bool init() override;

private:
    void generateBg();
    void generateLabel();
    void generateBtns();
    void generateTouch();
    void renewBgmBtn();
    void renewSfxBtn();

    eng::Size visibleSize;
    eng::Sprite* blackBg = nullptr;
    eng::Sprite* bg = nullptr;
    eng::Label* pauseLabel = nullptr;
    eng::MenuItemImage* bgmBtn = nullptr;
    eng::MenuItemImage* sfxBtn = nullptr;
    eng::MenuItemImage* homeBtn = nullptr;
    eng::MenuItemImage* resumeBtn = nullptr;
    bool physicsWasStepping = true;
    bool isLeaving = false;     // home or resume was tapped: later taps do nothing
};
