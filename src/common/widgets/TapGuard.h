#pragma once
#include <cstdint>

#include "engine/scene/Director.h"

// Lets one tap through per frame: two taps that land in the same frame (a double click the window
// delivers at once, a button fired twice) have the effect of one. Each button that pays, starts or
// confirms keeps one.
class TapGuard {
public:
    bool pass() {
        const uint64_t frame = eng::Director::shared().frameCount();
        if (frame == lastFrame) return false;
        lastFrame = frame;
        return true;
    }

private:
    uint64_t lastFrame = UINT64_MAX;
};
