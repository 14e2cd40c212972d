#pragma once
#include <limits>

// a + b, held at the largest or smallest 64-bit value instead of wrapping past it: a counter that
// grows for ever must not turn negative.
inline long long saturatingSum(long long a, long long b) {
    long long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}
