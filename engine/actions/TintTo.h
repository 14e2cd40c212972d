#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Changes the node's colour from its current colour to another, channel by channel.
class TintTo : public PropertyTo<ColorProperty> {
public:
    static TintTo* create(float duration, Color3B color);   // autoreleased

private:
    TintTo(float duration, Color3B color) : PropertyTo(duration, color) {}
};

}  // namespace eng
