#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

// Values between a start and an end for progress t. t == 1 gives the end exactly (start + (end -
// start) * 1 may miss it by a rounding step); other t, overshoots included, extrapolate.
inline float lerpTo(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

inline Vec2 lerpTo(Vec2 from, Vec2 to, float t) { return {lerpTo(from.x, to.x, t), lerpTo(from.y, to.y, t)}; }

// A 0-255 channel, rounded to the nearest step and held inside the range.
inline uint8_t lerpTo(uint8_t from, uint8_t to, float t) {
    float v = std::round(lerpTo(float(from), float(to), t));
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

inline Color3B lerpTo(Color3B from, Color3B to, float t) {
    return {lerpTo(from.r, to.r, t), lerpTo(from.g, to.g, t), lerpTo(from.b, to.b, t)};
}

}  // namespace eng
