/*
 * Takes only the end opacity, as the start comes from the node.
 */
#include "engine/actions/FadeTo.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return finishCreate(new (std::nothrow) FadeTo(duration, opacity));
}

}  // namespace eng
