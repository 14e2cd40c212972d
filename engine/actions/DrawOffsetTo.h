#pragma once
#include "engine/actions/PropertyTo.h"

namespace eng {

// Takes the node's draw offset (Node::setDrawOffset) in a straight line to a value: the picture moves,
// the node and whatever it carries stay where they are.
class DrawOffsetTo : public PropertyTo<DrawOffsetProperty> {
public:
    static DrawOffsetTo* create(float duration, Vec2 offset);   // autoreleased

private:
    DrawOffsetTo(float duration, Vec2 offset) : PropertyTo(duration, offset) {}
};

}  // namespace eng
