#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Overshoots the end a little (about 10%) and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action) { return wrap<EaseBackOut>("EaseBackOut", action); }
    float ease(float t) const override;

private:
    friend class ActionEase;
    explicit EaseBackOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
