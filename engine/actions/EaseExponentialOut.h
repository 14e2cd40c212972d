/*
 * An ease that covers most of the way early; create returns nullptr for a null or endless action.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Fast start, exponentially gentle arrival.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action) { return wrap<EaseExponentialOut>("EaseExponentialOut", action); }
    float ease(float t) const override;

private:
    // wrap, in the base class, calls the private constructor.
    friend class ActionEase;
    explicit EaseExponentialOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
