/*
 * Raises progress to a fixed power: rate 2 turns t = 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/base/Log.h"

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0)) {
        log(LogLevel::Error, "EaseIn: rate %g is not positive", rate);
        return nullptr;
    }
    return wrap<EaseIn>("EaseIn", action, rate);
}

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

}  // namespace eng
