/*
 * Passes every life-cycle call on to a wrapped action and bends only the progress it receives.
 */
#include "engine/actions/ActionEase.h"

namespace eng {

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->duration()), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    if (!target_) return;
    // The ends bypass the curve, since 1 - 2^-10 at t = 1 would stop short of the end.
    inner_->update(t == 0 || t == 1 ? t : ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::detach() {
    inner_->detach();
    ActionInterval::detach();
}

}  // namespace eng
