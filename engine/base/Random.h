#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random engine of the program: a 32-bit Mersenne twister, seeded by --seed. Draws are mapped
// to ranges here, not by the standard library's distributions, whose mapping differs from one library
// to the next: a seed plays the same game on every platform.
class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;    // std::mt19937's own, when no --seed is given

    static Random& shared();

    void seed(uint32_t value) { engine_.seed(value); }
    uint32_t next() { return static_cast<uint32_t>(engine_()); }   // raw 32-bit draw
    int intRange(int low, int high);               // uniform in [low, high]
    float float01();                               // uniform in [0, 1)
    float floatRange(float low, float high);       // uniform in [low, high]

private:
    std::mt19937 engine_{kDefaultSeed};
};

}  // namespace eng
