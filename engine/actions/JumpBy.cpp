#include "engine/actions/JumpBy.h"

#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return finishCreate(new (std::nothrow) JumpBy(duration, delta, height, jumps));
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is the parabola 4h·f·(1 - f) over its own fraction f: 0 at both ends, h at its middle.
    float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    return {delta_.x * t, delta_.y * t + 4 * height_ * f * (1 - f)};
}

}  // namespace eng
