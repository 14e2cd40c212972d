/*
 * Turns frame times into progress from 0 to 1 for timed actions, and screens the actions that
 * containers are given.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

bool Action::acceptsAsStep(const Action* action, const char* container) {
    if (!action) {
        log(LogLevel::Error, "%s: an action it was given is missing (null)", container);
        return false;
    }
    if (!action->isFinite()) {
        log(LogLevel::Error, "%s: an action it was given never ends (repeat forever); run that one on its own", container);
        return false;
    }
    return true;
}

ActionInterval::ActionInterval(float duration) { duration_ = std::max(0.0f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    // isDone also checks this flag, so a zero-length action still gets one step, with its
    // update(1), before it counts as finished.
    started_ = false;
}

void ActionInterval::step(float dt) {
    if (started_) elapsed_ += dt;
    else { started_ = true; elapsed_ = dt; }
    // Zero duration skips the division; with duration 2, an elapsed 0.5 gives t = 0.25.
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (elapsed_ >= duration_) t = 1.0f;
    update(std::max(0.0f, t));
}

}  // namespace eng
