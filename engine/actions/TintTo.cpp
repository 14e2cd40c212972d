/*
 * Allocates the action; PropertyTo reads the start colour and interpolates.
 */
#include "engine/actions/TintTo.h"

namespace eng {

TintTo* TintTo::create(float duration, Color3B color) { return finishCreate(new (std::nothrow) TintTo(duration, color)); }

}  // namespace eng
