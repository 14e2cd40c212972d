#pragma once
#include "engine/actions/Action.h"

namespace eng {

// Waits; a step of a sequence that lets time pass.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);   // autoreleased; a negative duration waits 0

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
