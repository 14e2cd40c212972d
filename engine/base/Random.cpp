#include "engine/base/Random.h"

namespace eng {

Random& Random::shared() {
    static Random random;
    return random;
}

int Random::intRange(int low, int high) {
    if (high < low) return low;
    // Lemire's multiply-and-reject over 32-bit draws, exactly as GCC's libstdc++ maps a 32-bit engine
    // for uniform_int_distribution<int>: the desktop's sequences, so replays recorded there still play.
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low);
    if (span == UINT32_MAX) return static_cast<int>(static_cast<uint32_t>(low) + next());
    const uint32_t range = span + 1;
    uint64_t product = static_cast<uint64_t>(next()) * range;
    uint32_t lowBits = static_cast<uint32_t>(product);
    if (lowBits < range) {
        const uint32_t threshold = (0u - range) % range;
        while (lowBits < threshold) {
            product = static_cast<uint64_t>(next()) * range;
            lowBits = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<uint32_t>(low) + static_cast<uint32_t>(product >> 32));
}

float Random::float01() {
    // 24 random bits give every float in [0, 1) on a uniform grid and never 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::floatRange(float low, float high) {
    return low + (high - low) * (static_cast<float>(next()) / 4294967295.0f);
}

}  // namespace eng
