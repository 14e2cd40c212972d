/*
 * An ease without parameters that slows towards its end; a null or endless action makes create
 * return nullptr.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Fast start, gentle arrival: 1 - (1 - t)^4.
class EaseQuarticOut : public ActionEase {
public:
    static EaseQuarticOut* create(ActionInterval* action) { return wrap<EaseQuarticOut>("EaseQuarticOut", action); }
    float ease(float t) const override;

private:
    // Lets wrap reach the private constructor.
    friend class ActionEase;
    explicit EaseQuarticOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
