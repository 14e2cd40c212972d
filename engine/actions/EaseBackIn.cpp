/*
 * A cubic that dips below zero first: t = 0.5 gives about -0.088.
 */
#include "engine/actions/EaseBackIn.h"

namespace eng {

float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace eng
