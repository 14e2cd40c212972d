/*
 * Both forms end in one constructor; a single scale is used for x and y.
 */
#include "engine/actions/ScaleTo.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return finishCreate(new (std::nothrow) ScaleTo(duration, {scaleX, scaleY}));
}

}  // namespace eng
