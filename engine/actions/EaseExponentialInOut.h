#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Slow start, fast middle, slow arrival: exponential on each half.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action) { return wrap<EaseExponentialInOut>("EaseExponentialInOut", action); }
    float ease(float t) const override;

private:
    friend class ActionEase;
    explicit EaseExponentialInOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
