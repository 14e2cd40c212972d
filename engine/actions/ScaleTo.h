#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Scales the node from its current scale to a uniform scale, or to separate x and y scales.
class ScaleTo : public PropertyTo<ScaleProperty> {
public:
    static ScaleTo* create(float duration, float scale);               // autoreleased
    static ScaleTo* create(float duration, float scaleX, float scaleY);

private:
    ScaleTo(float duration, Vec2 scale) : PropertyTo(duration, scale) {}
};

}  // namespace eng
