#pragma once
#include "engine/actions/Action.h"

namespace eng {

// Turns the node to an angle (degrees, clockwise) the shortest way round: from 350 to 10 it turns
// +20, not -340. It ends on the given angle exactly.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);   // autoreleased

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    float start_ = 0, turn_ = 0, end_;
};

}  // namespace eng
