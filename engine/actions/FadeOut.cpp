/*
 * The autorelease pool owns the result until something else retains it.
 */
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return finishCreate(new (std::nothrow) FadeOut(duration)); }

}  // namespace eng
