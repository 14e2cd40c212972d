/*
 * Both forms end in one constructor; a single factor is used for x and y.
 */
#include "engine/actions/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return finishCreate(new (std::nothrow) ScaleBy(duration, {factorX, factorY}));
}

}  // namespace eng
