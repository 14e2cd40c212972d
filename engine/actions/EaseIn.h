#pragma once
#include "engine/actions/ActionEase.h"

namespace eng {

// Rate-based ease in: progress t^rate, so a rate above 1 starts slowly and speeds up.
class EaseIn : public ActionEase {
public:
    // nullptr (logged) when the action is missing or the rate is not positive
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    float rate() const { return rate_; }

private:
    friend class ActionEase;
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_;
};

}  // namespace eng
