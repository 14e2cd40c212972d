#pragma once
#include <cmath>

namespace eng {

// Float sine and cosine that give the same bits on every platform: the float functions of glibc and of
// the web's C library differ in their last bit, their double ones agree, so these work in double and
// round once. Game code that turns or aims uses these, so a seed plays the same game everywhere.
inline float portableSin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
inline float portableCos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

}  // namespace eng
