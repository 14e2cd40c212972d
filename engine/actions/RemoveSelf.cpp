/*
 * The whole effect happens in update, which ignores progress and only needs a target.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) { return finishCreate(new (std::nothrow) RemoveSelf(cleanup)); }

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace eng
