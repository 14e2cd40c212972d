/*
 * Two exponential halves meeting at 0.5: t = 0.25 gives 0.015625, t = 0.75 gives 0.984375.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include <cmath>

namespace eng {

float EaseExponentialInOut::ease(float t) const {
    if (t < 0.5f) return 0.5f * std::exp2(10 * (2 * t - 1));
    return 0.5f * (2 - std::exp2(-10 * (2 * t - 1)));
}

}  // namespace eng
