/*
 * Allocates without throwing, so a failed allocation comes back as nullptr.
 */
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return finishCreate(new (std::nothrow) FadeIn(duration)); }

}  // namespace eng
