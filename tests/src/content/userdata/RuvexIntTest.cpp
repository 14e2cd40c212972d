/*
 * Pins how ruvex_int stores a 64-bit integer and how its arithmetic behaves at the limits. The
 * stored word is the value XORed with kValueMask, and getData undoes that. Two-operand operators
 * return plain numbers and leave the object alone, while the compound ones also store their
 * result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "content/userdata/ruvex_int.h"

namespace {

// Copies the bytes out with memcpy, since reading through a cast pointer would break the aliasing
// rules. The size check makes sure that the object is this one word and nothing more.
uint64_t storageWord(const ruvex_int& value) {
    uint64_t word;
    static_assert(sizeof(ruvex_int) == sizeof(word));
    std::memcpy(&word, &value, sizeof word);
    return word;
}

TEST(RuvexInt, KeepsTheLowHalfScrambledAndTheHighHalfPlain) {
    // The empty upper half of the mask leaves the high 32 bits plain; its non-zero lower half
    // keeps a stored 0 from looking like 0.
    static_assert((ruvex_int::kValueMask >> 32) == 0 && ruvex_int::kValueMask != 0);
    const ruvex_int zero(0);
    EXPECT_EQ(zero.getData(), 0);
    EXPECT_EQ(storageWord(zero), ruvex_int::kValueMask);

    const ruvex_int minusOne(-1);
    EXPECT_EQ(minusOne.getData(), -1);
    EXPECT_EQ(storageWord(minusOne) >> 32, 0xFFFFFFFFu);
    EXPECT_EQ(storageWord(minusOne) & 0xFFFFFFFFu, 0xFFFFFFFFu ^ ruvex_int::kValueMask);

    ruvex_int copy = minusOne;
    EXPECT_EQ(storageWord(copy), storageWord(minusOne));
    EXPECT_EQ(copy.getData(), -1);
    copy = LLONG_MIN;
    EXPECT_EQ(copy.getData(), LLONG_MIN);
    EXPECT_EQ(copy.setData(123456789012345LL).getData(), 123456789012345LL);
}

TEST(RuvexInt, ArithmeticIsPlainWrappingSixtyFourBit) {
    // Signed overflow is undefined in C++, so wrapping has to be made explicit. LLONG_MIN / -1 and
    // division by zero need branches of their own, which give LLONG_MIN and 0. Other quotients are
    // cut toward zero: -7 / 2 is -3.
    const ruvex_int five(5), seven(7);
    const struct {
        const char* what;
        long long actual;
        long long expected;
    } cases[] = {
        {"5 - 7", five - seven, -2},
        {"5 - 7 (plain)", five - 7LL, -2},
        {"5 + 7", five + seven, 12},
        {"5 * 7", five * 7LL, 35},
        {"7 / -2", seven / -2LL, -3},
        {"-7 / 2", ruvex_int(-7) / ruvex_int(2), -3},
        {"max + 1", ruvex_int(LLONG_MAX) + 1LL, LLONG_MIN},
        {"min - 1", ruvex_int(LLONG_MIN) - 1LL, LLONG_MAX},
        {"min * -1", ruvex_int(LLONG_MIN) * -1LL, LLONG_MIN},
        {"min / -1", ruvex_int(LLONG_MIN) / -1LL, LLONG_MIN},
        {"x / 0", five / 0LL, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(five.getData(), 5);   // the two-operand forms leave the object alone
}

TEST(RuvexInt, CompoundOperatorsStoreAndReturnTheNewPlainValue) {
    // The steps build on each other: 5 − 7 = -2, × -3 = 6, / 4 = 1, + 9 = 10.
    ruvex_int a(5);
    EXPECT_EQ(a -= 7LL, -2);
    EXPECT_EQ(a.getData(), -2);
    EXPECT_EQ(a *= ruvex_int(-3), 6);
    EXPECT_EQ(a /= 4LL, 1);
    EXPECT_EQ(a += ruvex_int(9), 10);
    EXPECT_EQ(a.getData(), 10);

    ruvex_int top(LLONG_MAX);
    EXPECT_EQ(top += 1LL, LLONG_MIN);
    EXPECT_EQ(top.getData(), LLONG_MIN);
}

}  // namespace
