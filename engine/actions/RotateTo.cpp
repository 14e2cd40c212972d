#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return finishCreate(new (std::nothrow) RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The difference brought into [-180, 180): the shorter of the two ways round.
    turn_ = std::fmod(end_ - start_, 360.0f);
    if (turn_ >= 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1 ? end_ : start_ + turn_ * t);
}

}  // namespace eng
