/*
 * Places the node relative to a start point that absorbs moves made by others.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return finishCreate(new (std::nothrow) MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // If this action left the node at x = 10 and it is now at 13, the start shifts by 3.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + offsetAt(t);
    target_->setPosition(previous_);
}

}  // namespace eng
