/*
 * Builds the action; the starting offset is read later, in PropertyTo::startWithTarget.
 */
#include "engine/actions/DrawOffsetTo.h"

namespace eng {

DrawOffsetTo* DrawOffsetTo::create(float duration, Vec2 offset) {
    return finishCreate(new (std::nothrow) DrawOffsetTo(duration, offset));
}

}  // namespace eng
