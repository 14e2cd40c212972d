#include "engine/base/Random.h"

namespace eng {

Random& Random::shared() {
    static Random random;
    return random;
}

int Random::intRange(int low, int high) {
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

float Random::float01() {
    // 24 random bits give every float in [0, 1) on a uniform grid and never 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::floatRange(float low, float high) {
    return low + (high - low) * (static_cast<float>(next()) / 4294967295.0f);
}

}  // namespace eng
