#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/base/Random.h"

namespace {

// The desktop's sequences are what stored replays hold: the engine's own mapping must draw exactly
// what GCC's uniform_int_distribution drew, over small, odd, power-of-two, huge and whole ranges.
TEST(Random, IntRangeDrawsTheSequencesOfTheDesktopBuild) {
    struct Case { int low, high; };
    const Case cases[] = {{0, 99}, {0, 0}, {-5, 5}, {1, 6}, {0, 1023}, {0, 1000000007}, {-1000, INT_MAX},
                          {INT_MIN, INT_MAX}, {INT_MIN, 0}, {0, INT_MAX}};
    for (uint32_t seed : {7u, 5489u, 20261223u}) {
        for (const Case& c : cases) {
            eng::Random ours;
            ours.seed(seed);
            std::mt19937 theirs(seed);
            std::uniform_int_distribution<int> dist(c.low, c.high);
            for (int i = 0; i < 2000; ++i) {
                ASSERT_EQ(ours.intRange(c.low, c.high), dist(theirs))
                    << "seed " << seed << " over [" << c.low << ", " << c.high << "] draw " << i;
            }
        }
    }
}

// The same numbers written down, so a platform whose standard library maps differently checks too.
TEST(Random, IntRangeKeepsItsRecordedSequence) {
    eng::Random random;
    random.seed(7);
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(random.intRange(0, 99));
    EXPECT_EQ(drawn, (std::vector<int>{7, 22, 77, 31}));
}

TEST(Random, AnEmptyRangeGivesItsLowEndWithoutDrawing) {
    eng::Random a, b;
    EXPECT_EQ(a.intRange(5, 4), 5);
    EXPECT_EQ(a.next(), b.next());
}

}  // namespace
