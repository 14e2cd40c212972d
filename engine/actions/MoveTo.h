#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Moves the node in a straight line from where it is to a position in its parent's space.
class MoveTo : public PropertyTo<PositionProperty> {
public:
    static MoveTo* create(float duration, Vec2 position);   // autoreleased

private:
    MoveTo(float duration, Vec2 position) : PropertyTo(duration, position) {}
};

}  // namespace eng
