/*
 * Passes only the turn; endFrom derives the end angle at start.
 */
#include "engine/actions/RotateBy.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    return finishCreate(new (std::nothrow) RotateBy(duration, degrees));
}

}  // namespace eng
