/*
 * Pins the numbers that the LevelDataUtil formulas give for health, prices, damage, copies thrown,
 * arrows, skins, rewards and unlock stages. The formulas work in float steps and some truncate at
 * the end, so the results are compared exactly, without a tolerance. One broad table of cases
 * comes first; the smaller tests after it each isolate a rule, such as the factor in brick health
 * or the look-ahead of the unlock checks. The expectations hold for the default balance constants,
 * so no override may be in force while these tests run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <string>

#include "content/tables/LevelDataUtil.h"

namespace {

// One formula call with its exact answer. The formulas return whole numbers, floats, doubles and
// bools; widening these results to double loses nothing, so one type of callable serves them all.
struct TellingValue {
    // The call as text, because a lambda has nothing readable to print when its case fails.
    std::string what;
    std::function<double()> actual;
    double expected;
};

// Every value must come out exactly: the single-precision steps change the last digits.
TEST(LevelDataUtil, TellingValuesComeOutExactly) {
    using L = LevelDataUtil;
    // Boss health is 80 times the brick health of the same stage: at stage 10, 80 ×
    // 1.7999999523162842 = 143.99999618530273. Solar health is a boss health too, with index 9 at
    // stage 5000 and the tougher index 8 at stage 6000. Types -1 and 24 have no price row and cost
    // as if their base were 1, so type 24 at level 3 costs truncate(1 × 4.9) = 4. Damage is base +
    // growth × (level − 1): type 7 at level 5 gives 100 + 30 × 4 = 220. Caps are tested on both
    // sides, as with arrow levels 39 and 40.
    const TellingValue cases[] = {
        {"getBrickHp(0, 1)", [] { return L::getBrickHp(0, 1); }, 0.8999999761581421},
        {"getBrickHp(7, 8)", [] { return L::getBrickHp(7, 8); }, 0.8999999761581421},
        // The stated steps reach a whole part of 2 already at stage 9 (1 + 0.8 + 0.264).
        {"getBrickHp(7, 9)", [] { return L::getBrickHp(7, 9); }, 1.7999999523162842},
        {"getBrickHp(0, 10)", [] { return L::getBrickHp(0, 10); }, 1.7999999523162842},
        {"getBrickHp(0, 20)", [] { return L::getBrickHp(0, 20); }, 3.5999999046325684},
        {"getBrickHp(0, 50)", [] { return L::getBrickHp(0, 50); }, 11.699999690055847},
        {"getBrickHp(0, 100)", [] { return L::getBrickHp(0, 100); }, 36.899999022483826},
        {"getBrickHp(0, 500)", [] { return L::getBrickHp(0, 500); }, 721.79998087883},
        {"getBrickHp(0, 1000)", [] { return L::getBrickHp(0, 1000); }, 2792.699926018715},
        {"getBrickHp(0, 2000)", [] { return L::getBrickHp(0, 2000); }, 10985.399708986282},
        {"getBrickHp(0, 5000)", [] { return L::getBrickHp(0, 5000); }, 43655.39884352684},
        {"getBrickBossHp(16, 1)", [] { return L::getBrickBossHp(16, 1); }, 71.99999809265137},
        {"getBrickBossHp(16, 10)", [] { return L::getBrickBossHp(16, 10); }, 143.99999618530273},
        {"getBrickBossHp(16, 20)", [] { return L::getBrickBossHp(16, 20); }, 287.99999237060547},
        {"getBrickBossHp(16, 50)", [] { return L::getBrickBossHp(16, 50); }, 935.9999752044678},
        {"getBrickBossHp(16, 100)", [] { return L::getBrickBossHp(16, 100); }, 2951.999921798706},
        {"getBrickBossHp(16, 500)", [] { return L::getBrickBossHp(16, 500); }, 57743.9984703064},
        {"getBrickBossHp(16, 1000)", [] { return L::getBrickBossHp(16, 1000); }, 223415.9940814972},
        {"getBrickBossHp(16, 2000)", [] { return L::getBrickBossHp(16, 2000); }, 878831.9767189026},
        {"getBrickBossHp(1, 5000)", [] { return L::getBrickBossHp(1, 5000); }, 3492431.907482147},
        {"getSolarHp(9)", [] { return L::getSolarHp(9); }, 3492431.907482147},
        {"getSolarHp(8) = boss hp of stage 6000", [] { return L::getSolarHp(8); },
         L::getBrickBossHp(1, 6000)},
        // Upgrade costs: truncate(base × (1 + level × 1.3)) in float.
        {"getWeaponUpgradeFragCnt(0, 0)", [] { return L::getWeaponUpgradeFragCnt(0, 0); }, 1},
        {"getWeaponUpgradeFragCnt(0, 1)", [] { return L::getWeaponUpgradeFragCnt(0, 1); }, 2},
        {"getWeaponUpgradeFragCnt(0, 2)", [] { return L::getWeaponUpgradeFragCnt(0, 2); }, 3},
        {"getWeaponUpgradeFragCnt(10, 0)", [] { return L::getWeaponUpgradeFragCnt(10, 0); }, 5000},
        {"getWeaponUpgradeFragCnt(10, 1)", [] { return L::getWeaponUpgradeFragCnt(10, 1); }, 11500},
        {"getWeaponUpgradeFragCnt(1, 2)", [] { return L::getWeaponUpgradeFragCnt(1, 2); }, 18},
        {"getWeaponUpgradeFragCnt(24, 3)", [] { return L::getWeaponUpgradeFragCnt(24, 3); }, 4},
        {"getWeaponUpgradeFragCnt(-1, 1)", [] { return L::getWeaponUpgradeFragCnt(-1, 1); }, 2},
        {"getArrowUpgradeGemCnt(1)", [] { return L::getArrowUpgradeGemCnt(1); }, 30},
        {"getArrowUpgradeGemCnt(2)", [] { return L::getArrowUpgradeGemCnt(2); }, 60},
        {"getEtcGemCost(1)", [] { return L::getEtcGemCost(1); }, 500},
        {"getEtcGemCost(4)", [] { return L::getEtcGemCost(4); }, 1300},
        {"getEtcGemCost(6)", [] { return L::getEtcGemCost(6); }, 1500},
        {"getEtcGemCost(0)", [] { return L::getEtcGemCost(0); }, 10000},
        {"getEtcGemCost(7)", [] { return L::getEtcGemCost(7); }, 10000},
        // Copies thrown: truncate(1 + growth × (level − 1)) in float, capped.
        {"getWeaponCount(11, 4)", [] { return L::getWeaponCount(11, 4); }, 4},
        {"getWeaponCount(2, 6)", [] { return L::getWeaponCount(2, 6); }, 4},
        {"getWeaponCount(4, 3)", [] { return L::getWeaponCount(4, 3); }, 1},
        {"getWeaponCount(4, 4)", [] { return L::getWeaponCount(4, 4); }, 2},
        {"getWeaponCount(4, 7)", [] { return L::getWeaponCount(4, 7); }, 3},
        {"getWeaponCount(4, 100)", [] { return L::getWeaponCount(4, 100); }, 3},
        {"getWeaponCount(0, 50)", [] { return L::getWeaponCount(0, 50); }, 10},
        {"getWeaponMaxCount(2)", [] { return L::getWeaponMaxCount(2); }, 8},
        {"getWeaponMaxCount(23)", [] { return L::getWeaponMaxCount(23); }, 5},
        // Damage: the stored float growth (base 3 stores 0.90000004).
        {"getWeaponDamage(2, 1)", [] { return L::getWeaponDamage(2, 1); }, 3},
        {"getWeaponDamage(2, 2)", [] { return L::getWeaponDamage(2, 2); }, 3.9000000953674316},
        {"getWeaponDamage(7, 5)", [] { return L::getWeaponDamage(7, 5); }, 220},
        // The product is rounded to float before the sum; a fused multiply-add gives 5.7000003 and 610.00006.
        {"getWeaponDamage(2, 4)", [] { return L::getWeaponDamage(2, 4); }, 5.699999809265137},
        {"getWeaponDamage(7, 18)", [] { return L::getWeaponDamage(7, 18); }, 610},
        {"getWeaponDamage(10, 10)", [] { return L::getWeaponDamage(10, 10); }, 18500},
        {"getWeaponDamage(17, 9)", [] { return L::getWeaponDamage(17, 9); }, 0},
        {"getWeaponDamage(22, 9)", [] { return L::getWeaponDamage(22, 9); }, 1},
        // Arrows.
        {"getArrowDamage(1)", [] { return L::getArrowDamage(1); }, 1},
        {"getArrowDamage(4)", [] { return L::getArrowDamage(4); }, 10},
        {"getArrowDamage(0)", [] { return L::getArrowDamage(0); }, 1},
        {"getArrowShotSpeed(1)", [] { return L::getArrowShotSpeed(1); }, 2.25},
        {"getArrowShotSpeed(39)", [] { return L::getArrowShotSpeed(39); }, 11.75},
        {"getArrowShotSpeed(40)", [] { return L::getArrowShotSpeed(40); }, 12},
        {"getArrowShotSpeed(1000)", [] { return L::getArrowShotSpeed(1000); }, 12},
        {"getArrowMaxShotSpeed()", [] { return L::getArrowMaxShotSpeed(); }, 12},
        // Skin sets and rewards.
        {"getBrickSkinLevel(99)", [] { return L::getBrickSkinLevel(99); }, 0},
        {"getBrickSkinLevel(100)", [] { return L::getBrickSkinLevel(100); }, 1},
        {"getBrickSkinLevel(500)", [] { return L::getBrickSkinLevel(500); }, 1},
        {"getBrickSkinLevel(501)", [] { return L::getBrickSkinLevel(501); }, 2},
        {"getBrickSkinLevel(1000)", [] { return L::getBrickSkinLevel(1000); }, 2},
        {"getBrickSkinLevel(2000)", [] { return L::getBrickSkinLevel(2000); }, 3},
        {"getBrickSkinLevel(2001)", [] { return L::getBrickSkinLevel(2001); }, 4},
        {"getBrickSkinLevel(3500)", [] { return L::getBrickSkinLevel(3500); }, 4},
        {"getBrickSkinLevel(3501)", [] { return L::getBrickSkinLevel(3501); }, 5},
        {"getShurikenFlagClearReward(9)", [] { return L::getShurikenFlagClearReward(9); }, 1},
        {"getShurikenFlagClearReward(10)", [] { return L::getShurikenFlagClearReward(10); }, 2},
        {"getKnifeFlagClearReward(5005)", [] { return L::getKnifeFlagClearReward(5005); }, 501},
        // Unlock stages.
        {"getWeaponUnlockWave(10)", [] { return L::getWeaponUnlockWave(10); }, 3500},
        {"getWeaponUnlockWave(21)", [] { return L::getWeaponUnlockWave(21); }, 4000},
        {"getWeaponUnlockWave(-1)", [] { return L::getWeaponUnlockWave(-1); }, 1000},
        {"getWeaponUnlockWave(24)", [] { return L::getWeaponUnlockWave(24); }, 1000},
    };
    // The message repeats the call, but gtest evaluates it only when the comparison has failed.
    // Seventeen significant digits are enough to tell any two doubles apart.
    for (const TellingValue& c : cases) {
        // Full precision: the faults here sit in the last bits, which the default print hides.
        EXPECT_EQ(c.actual(), c.expected) << c.what << " = " << std::setprecision(17) << c.actual();
    }
}

// Separates the two steps behind brick health: a sum truncated to a whole number, then a
// multiplication by the factor in double. Stage 50 has the whole part 13, so its health is 13 ×
// 0.8999999761581421 = 11.699999690055847.
TEST(LevelDataUtil, BrickHpIsAWholeNumberTimesTheFloatNineTenths) {
    // Must be widened from the float. The double 0.9 is larger by about 2.4e-8, and the exact
    // comparison below would fail at each listed stage.
    const double factor = static_cast<double>(0.9f);
    const struct {
        int stage;
        // The truncated sum. It is still 1 at stage 8 and becomes 2 at stage 9, so both sides of
        // that first step are listed.
        int whole;
    } cases[] = {{1, 1}, {8, 1}, {9, 2}, {10, 2}, {20, 4}, {50, 13}, {100, 41}, {500, 802},
                 {1000, 3103}, {2000, 12206}, {5000, 48506}};
    for (const auto& c : cases) {
        // The brick type does not enter the expectation: type 3 must give at stage 10 the same
        // number that the table above wants from type 0.
        EXPECT_EQ(LevelDataUtil::getBrickHp(3, c.stage), c.whole * factor) << "stage " << c.stage;
    }
}

// Inputs where the float steps and exact arithmetic truncate to different whole numbers.
TEST(LevelDataUtil, SinglePrecisionStepsDecideTheTruncation) {
    const double factor = static_cast<double>(0.9f);
    // Float rounding works in both directions. Stage 298 is lifted over a whole number that the
    // exact sum does not reach, while the upgrade costs below fall just short of one. A change to
    // double, or a different order of the steps, can therefore move a result by a whole unit
    // either way.
    EXPECT_EQ(LevelDataUtil::getBrickHp(0, 298), 298 * factor);     // exactly 297.something in real numbers
    EXPECT_EQ(LevelDataUtil::getBrickHp(0, 673), 1429 * factor);
    // Base 5 at level 6 is multiplied by 1 + 6 × 1.3. The float product ends just under 44, and
    // truncation makes it 43, so rounding to nearest would charge one fragment more.
    EXPECT_EQ(LevelDataUtil::getWeaponUpgradeFragCnt(1, 6), 43);     // 5 × 8.8 = 44 in real numbers
    EXPECT_EQ(LevelDataUtil::getWeaponUpgradeFragCnt(0, 90), 117);   // 1 × 118 in real numbers
}

// Level 0 stands for a weapon that is not bought, and negative levels are treated the same. These
// levels need a guard ahead of the formulas: carried on to level 0, the damage line of type 2
// would give 3 − 0.9 = 2.1 instead of nothing.
TEST(LevelDataUtil, UnboughtOrUnknownWeaponsNeitherHitNorThrow) {
    // Two types from each family: shurikens end at type 10, and knives begin at 11.
    for (int type : {0, 5, 11, 21}) {
        for (int level : {0, -1, -100}) {
            EXPECT_EQ(LevelDataUtil::getWeaponCount(type, level), 0) << type << " " << level;
            EXPECT_EQ(LevelDataUtil::getWeaponDamage(type, level), 0.0f) << type << " " << level;
        }
    }
    // The types just outside the table on both sides. Even a bought level gives them no damage,
    // although the upgrade price does have a fallback for them.
    EXPECT_EQ(LevelDataUtil::getWeaponDamage(24, 3), 0.0f);
    EXPECT_EQ(LevelDataUtil::getWeaponDamage(-1, 3), 0.0f);
    EXPECT_EQ(LevelDataUtil::getWeaponMaxCount(24), 0);
}

// A check is true when a weapon of its family unlocks a short way ahead. The hits at 41, 91 and
// 3991 each lie nine stages before an unlock, at 50, 100 and 4000. A weapon whose stage has just
// passed no longer counts, and neither does a type that is outside play.
TEST(LevelDataUtil, UnlockWaveChecksLookTenStagesAheadOverTypesInPlay) {
    // The cases hold all four combinations of the two answers, so a mix-up between the knife check
    // and the shuriken check cannot pass.
    const struct {
        int stage;
        bool knife;
        bool shuriken;
    } cases[] = {
        {0, true, true},      // knife 2; shurikens 0 and 5
        {41, true, false},    // drill knife 50
        {51, false, false},   // needle knife (22) at 60 does not count
        {55, false, false},
        {91, false, true},    // thunder shuriken 100; circle knife 90 just passed
        {3991, true, false},  // cross knife 4000
        {4001, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelDataUtil::checkGetKnifeWave(c.stage), c.knife) << "stage " << c.stage;
        EXPECT_EQ(LevelDataUtil::checkGetShurikenWave(c.stage), c.shuriken) << "stage " << c.stage;
    }
}

}  // namespace
