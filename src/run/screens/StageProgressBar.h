#pragma once
#include "engine/scene/Node.h"

namespace eng {
class ProgressBar;
class Sprite;
}

// Progress through the current block of ten stages: a fill from the left and a flag riding its end.
class StageProgressBar : public eng::Node {
public:
    static StageProgressBar* create();

    // p from 0 to 100.
    void renewRate(float percentage);

    eng::Sprite* getBg() const { return bg; }
    eng::Sprite* getMoveFlag() const { return moveFlag; }
    eng::ProgressBar* getProgress() const { return progress; }
    const char* className() const override { return "StageProgressBar"; }

protected:
    StageProgressBar() = default;
    bool init() override;

private:
    void generateBg();
    void generateProgressTimer();
    void generateFlags();

    eng::Sprite* bg = nullptr;
    eng::Sprite* moveFlag = nullptr;
    eng::Sprite* endFlag = nullptr;
    eng::ProgressBar* progress = nullptr;
};
