#pragma once
#include "engine/base/Geometry.h"

namespace eng {

// One finger (or the mouse) in design units.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace eng
