#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Pulls back a little (about 10%) before moving forward.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action) { return wrap<EaseBackIn>("EaseBackIn", action); }
    float ease(float t) const override;

private:
    friend class ActionEase;
    explicit EaseBackIn(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
