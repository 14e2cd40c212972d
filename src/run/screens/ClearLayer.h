#pragma once
#include "run/screens/EndScreenLayer.h"

// The screen after the final stage is cleared: the best becomes the end of the final stage's block,
// that fixed block of ten stages is paid with the run's new records (a first clear counts 20 more and is celebrated), and
// the same counters and bonus as the result screen follow, 1.2 s later. It submits nothing.
class ClearLayer : public EndScreenLayer {
public:
    static constexpr int kFirstClearRecords = 20;
    static constexpr float kCelebrationDelay = 3.75f;

    static ClearLayer* create();

    bool getIsFirstClear() const { return isFirstClear; }
    const char* className() const override { return "ClearLayer"; }

protected:
    ClearLayer() = default;
    bool init() override;
    float entranceDelay() const override { return 1.2f; }
    int evenBonusThreshold() const override { return 82; }
    void generateLabels() override;

private:
    void dataInit();
    void generateFirstClearCelebration();

    bool isFirstClear = false;
};
