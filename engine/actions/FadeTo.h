#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Changes the node's opacity (0-255) from its current value to another, rounding to whole steps.
class FadeTo : public PropertyTo<OpacityProperty> {
public:
    static FadeTo* create(float duration, uint8_t opacity);   // autoreleased

protected:
    FadeTo(float duration, uint8_t opacity) : PropertyTo(duration, opacity) {}
};

}  // namespace eng
