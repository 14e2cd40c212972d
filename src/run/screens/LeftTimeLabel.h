#pragma once
#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}

// The run's clock as seconds "." hundredths. At five seconds left it turns red and blinks, and a
// pulsing red edge with a tick each second frames the screen, once per run.
class LeftTimeLabel : public eng::Node {
public:
    static constexpr float kCountDownSeconds = 5.0f;

    static LeftTimeLabel* create();

    void renewTimeLabel(float leftTime);
    void startFiveSecondCountDown(float duration);

    bool getIsCountDown() const { return isCountDown; }
    eng::Label* getSecondLabel() const { return secondLabel; }
    eng::Label* getPointLabel() const { return pointLabel; }
    const char* className() const override { return "LeftTimeLabel"; }

protected:
    LeftTimeLabel();
    bool init() override;

private:
    void generateLabel();

    eng::Size visibleSize;
    eng::Label* dotLabel = nullptr;
    eng::Label* secondLabel = nullptr;
    eng::Label* pointLabel = nullptr;
    eng::Sprite* edgeSpr = nullptr;
    bool isCountDown = false;
};
