#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

ActionInterval::ActionInterval(float duration) { duration_ = std::max(0.0f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = false;
}

void ActionInterval::step(float dt) {
    if (started_) elapsed_ += dt;
    else { started_ = true; elapsed_ = dt; }
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (elapsed_ >= duration_) t = 1.0f;
    update(std::max(0.0f, t));
}

}  // namespace eng
