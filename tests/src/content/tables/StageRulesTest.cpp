/*
 * Checks the arithmetic that groups stages into blocks of ten and derives boss stages, save points
 * and the final clear from it. Stage 1 opens the first block, so positions count from stage − 1.
 * The later tests apply the blocks to a stored best stage, which may hold any 64-bit value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "content/tables/StageRules.h"

namespace {

struct StageCase {
    int stage;
    bool boss;
    bool savePoint;
    int savePointOf;
    // Runs from 0 at the save point to 9 at the boss. Stage 25 gives 24 % 10 = 4, and its save
    // point is 25 − 4 = 21.
    int blockStep;
};

TEST(StageRules, BlocksOfTenOpenAtASavePointAndEndAtABoss) {
    const StageCase cases[] = {
        {1, false, true, 1, 0},      {2, false, false, 1, 1},       {10, true, false, 1, 9},
        {11, false, true, 11, 0},    {25, false, false, 21, 4},     {5000, true, false, 4991, 9},
        {5001, false, true, 5001, 0}, {5010, true, false, 5001, 9},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(StageRules::isBossStage(c.stage), c.boss);
        EXPECT_EQ(StageRules::isSavePoint(c.stage), c.savePoint);
        EXPECT_EQ(StageRules::savePointOf(c.stage), c.savePointOf);
        EXPECT_EQ(StageRules::blockStep(c.stage), c.blockStep);
    }
    EXPECT_FALSE(StageRules::isSavePoint(0));
    // -9 − 1 = -10 is a multiple of ten, so the remainder alone would accept it; the stage must
    // also be positive.
    EXPECT_FALSE(StageRules::isSavePoint(-9));
}

// Any stored best, however broken, opens a save point from the first to the final stage.
TEST(StageRules, TopSavePointFollowsTheBestUpToTheFinalStage) {
    // The save point belongs to the stage after the best: 10 opens 11, and 24 stays in the block
    // of 21. LLONG_MAX must be capped before one is added, or the sum overflows.
    const std::pair<long long, int> cases[] = {
        {LLONG_MIN, 1}, {-5, 1},       {0, 1},       {9, 1},       {10, 11},         {24, 21},
        {4999, 4991},   {5000, 5001},  {5001, 5001}, {5010, 5001}, {LLONG_MAX, 5001},
    };
    for (const auto& [best, top] : cases) EXPECT_EQ(StageRules::topSavePoint(best), top) << "best " << best;
}

TEST(StageRules, AFinalClearIsABestInTheFinalBlock) {
    EXPECT_EQ(StageRules::kFinalBlockLast, 5010);
    // 5000 only finishes the block before the last, and 5011 is past the end, so neither proves a
    // clear.
    for (long long best : {5000LL, 5011LL, 0LL}) EXPECT_FALSE(StageRules::isFinalCleared(best)) << best;
    for (long long best : {5001LL, 5005LL, 5010LL}) EXPECT_TRUE(StageRules::isFinalCleared(best)) << best;
}

}  // namespace
