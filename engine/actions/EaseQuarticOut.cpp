/*
 * The remaining distance shrinks with the fourth power: t = 0.5 gives 0.9375.
 */
#include "engine/actions/EaseQuarticOut.h"

namespace eng {

float EaseQuarticOut::ease(float t) const {
    float u = 1 - t;
    return 1 - u * u * u * u;
}

}  // namespace eng
