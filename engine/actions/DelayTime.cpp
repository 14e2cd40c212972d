/*
 * Needs no update of its own, since only the elapsed time matters.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return finishCreate(new (std::nothrow) DelayTime(duration)); }

}  // namespace eng
