/*
 * A cubic that passes the end early: t = 0.5 gives about 1.088.
 */
#include "engine/actions/EaseBackOut.h"

namespace eng {

float EaseBackOut::ease(float t) const {
    float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

}  // namespace eng
