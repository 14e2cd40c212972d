#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Multiplies the node's scale, as it is when the action starts, by a factor (uniform or x and y).
class ScaleBy : public PropertyTo<ScaleProperty> {
public:
    static ScaleBy* create(float duration, float factor);                // autoreleased
    static ScaleBy* create(float duration, float factorX, float factorY);

protected:
    Vec2 endFrom(Vec2 start) const override { return {start.x * factor_.x, start.y * factor_.y}; }

private:
    ScaleBy(float duration, Vec2 factor) : PropertyTo(duration, {}), factor_(factor) {}

    Vec2 factor_;
};

}  // namespace eng
