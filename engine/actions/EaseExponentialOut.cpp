/*
 * The remaining distance halves with every tenth of progress: t = 0.1 gives 0.5.
 */
#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace eng {

float EaseExponentialOut::ease(float t) const {
    return 1 - std::exp2(-10 * t);
}

}  // namespace eng
