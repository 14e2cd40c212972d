#pragma once
#include "engine/actions/MoveBy.h"

namespace eng {

// Moves the node by an offset in `jumps` parabolic hops of `height` (y upward). Like MoveBy, it adds
// to moves made by others meanwhile.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);   // autoreleased

protected:
    Vec2 offsetAt(float t) const override;

private:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : MoveBy(duration, delta), height_(height), jumps_(jumps) {}

    float height_;
    int jumps_;
};

}  // namespace eng
