/*
 * Interpolates a progress bar's percentage, reading the start value when the action starts rather
 * than when it is created, so changes made to the bar in between are respected.
 */
#include "engine/nodes/ProgressTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/nodes/ProgressBar.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return finishCreate(new (std::nothrow) ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* bar = dynamic_cast<ProgressBar*>(target)) from_ = bar->getPercentage();
}

void ProgressTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressBar*>(target())) bar->setPercentage(lerpTo(from_, to_, t));
}

}  // namespace eng
