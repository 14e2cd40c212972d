/*
 * Allocates the action; PropertyTo reads the start position and interpolates.
 */
#include "engine/actions/MoveTo.h"

namespace eng {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return finishCreate(new (std::nothrow) MoveTo(duration, position));
}

}  // namespace eng
