#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Turns the node by an angle (degrees, positive clockwise) from its rotation at the start.
class RotateBy : public PropertyTo<RotationProperty> {
public:
    static RotateBy* create(float duration, float degrees);   // autoreleased

protected:
    float endFrom(float start) const override { return start + turn_; }

private:
    RotateBy(float duration, float degrees) : PropertyTo(duration, 0), turn_(degrees) {}

    float turn_;
};

}  // namespace eng
