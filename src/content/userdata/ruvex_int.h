#pragma once
#include <cstdint>

// A signed 64-bit counter that never stands in memory in plain form: the low 32 bits are kept XOR-ed
// with a fixed mask. Copies carry the scrambled word. Arithmetic wraps modulo 2^64 and returns plain
// values; a zero divisor yields 0. Only memory is scrambled: callers store and show getData().
class ruvex_int {
public:
    static constexpr uint64_t kValueMask = 0x5A3C96E1u;   // high 32 bits zero: the high half stays plain

    ruvex_int(long long v) { setData(v); }

    long long getData() const { return static_cast<long long>(word ^ kValueMask); }
    ruvex_int& setData(long long v) {
        word = static_cast<uint64_t>(v) ^ kValueMask;
        return *this;
    }
    ruvex_int& operator=(long long v) { return setData(v); }

    long long operator+(long long v) const { return wrap(plain() + static_cast<uint64_t>(v)); }
    long long operator-(long long v) const { return wrap(plain() - static_cast<uint64_t>(v)); }
    long long operator*(long long v) const { return wrap(plain() * static_cast<uint64_t>(v)); }
    long long operator/(long long v) const { return divide(getData(), v); }
    long long operator+(ruvex_int v) const { return *this + v.getData(); }
    long long operator-(ruvex_int v) const { return *this - v.getData(); }
    long long operator*(ruvex_int v) const { return *this * v.getData(); }
    long long operator/(ruvex_int v) const { return *this / v.getData(); }

    long long operator+=(long long v) { return setData(*this + v).getData(); }
    long long operator-=(long long v) { return setData(*this - v).getData(); }
    long long operator*=(long long v) { return setData(*this * v).getData(); }
    long long operator/=(long long v) { return setData(*this / v).getData(); }
    long long operator+=(ruvex_int v) { return *this += v.getData(); }
    long long operator-=(ruvex_int v) { return *this -= v.getData(); }
    long long operator*=(ruvex_int v) { return *this *= v.getData(); }
    long long operator/=(ruvex_int v) { return *this /= v.getData(); }

private:
    uint64_t plain() const { return word ^ kValueMask; }
    static long long wrap(uint64_t v) { return static_cast<long long>(v); }
    static long long divide(long long a, long long b) {
        if (b == 0) return 0;
        if (b == -1) return wrap(0 - static_cast<uint64_t>(a));   // the one quotient that overflows wraps
        return a / b;
    }

    uint64_t word;
};
