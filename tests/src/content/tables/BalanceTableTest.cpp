/*
 * Checks that balance constants can be overridden by key at run time and that the LevelDataUtil
 * formulas pick the new values up. The formulas take no table argument, so a test reaches them
 * only through the one shared BalanceTable: it calls set, then calls a formula and looks at the
 * result. everyResult samples the formulas into a flat list, and two tests compare such lists from
 * before and after a run of set calls. The fixture resets the table after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/tables/BalanceTable.h"
#include "content/tables/LevelDataUtil.h"

namespace {

class BalanceTableTest : public ::testing::Test {
protected:
    // The table is one object for the whole process, so an override left in place would shift the
    // numbers that later tests expect.
    void TearDown() override { BalanceTable::shared().reset(); }
};

// Every formula over a spread of inputs, as one list of numbers.
std::vector<double> everyResult() {
    using L = LevelDataUtil;
    // Values are told apart by position alone, so two lists can be compared only because both come
    // from this same sequence of calls.
    std::vector<double> out;
    // Starts and ends one past the known types: -1 and 24 have no row of their own and show the
    // fallbacks.
    for (int type = -1; type <= 24; ++type) {
        out.push_back(L::getWeaponUnlockWave(type));
        out.push_back(L::getWeaponMaxCount(type));
        // Level 0 is a weapon not yet bought, and 1000 lies far beyond the caps, so both the
        // growth and the maximum leave a trace.
        for (int level : {0, 1, 2, 3, 7, 40, 1000}) {
            out.push_back(static_cast<double>(L::getWeaponUpgradeFragCnt(type, level)));
            out.push_back(L::getWeaponDamage(type, level));
            out.push_back(L::getWeaponCount(type, level));
        }
    }
    for (int stage : {0, 1, 9, 10, 11, 55, 100, 999, 2000, 5001}) {
        out.push_back(L::getBrickHp(0, stage));
        out.push_back(L::getBrickBossHp(1, stage));
        out.push_back(L::getShurikenFlagClearReward(stage));
        out.push_back(L::getKnifeFlagClearReward(stage));
        out.push_back(L::checkGetKnifeWave(stage));
        out.push_back(L::checkGetShurikenWave(stage));
    }
    // 39, 40 and 41 surround the level where the shot rate meets its cap: 39 gives 11.75, 40 gives
    // 12.
    for (int level : {0, 1, 2, 39, 40, 41, 1000}) {
        out.push_back(static_cast<double>(L::getArrowUpgradeGemCnt(level)));
        out.push_back(L::getArrowShotSpeed(level));
    }
    for (int id = -1; id <= 7; ++id) out.push_back(L::getEtcGemCost(id));
    out.push_back(L::getSolarHp(0));
    out.push_back(L::getArrowMaxShotSpeed());
    return out;
}

// A balance file naming every constant with the value it reads now must change nothing at all: the
// table's values and the formulas' single-precision steps are those of the game as written.
TEST_F(BalanceTableTest, EveryKeySetToItsValueChangesNoResult) {
    const std::vector<double> before = everyResult();
    BalanceTable& table = BalanceTable::shared();
    const std::vector<std::string> keys = BalanceTable::keys();
    // Without this an empty key list would pass, since the loop below would set nothing.
    ASSERT_GT(keys.size(), 100u);
    for (const std::string& key : keys) {
        double value = 0;
        ASSERT_TRUE(table.get(key, value)) << key;
        std::string error;
        ASSERT_TRUE(table.set(key, value, error)) << key << ": " << error;
    }
    // The vectors are compared with ==, so a change in the last bit of one result is enough to
    // fail.
    EXPECT_EQ(everyResult(), before);
}

struct Override {
    const char* key;
    double value;
    // A callable, not a number: it has to run after set, while the array is filled before the
    // first override.
    std::function<double()> result;
    double expected;
};

TEST_F(BalanceTableTest, EachKeyReachesItsFormula) {
    using L = LevelDataUtil;
    // Each expected number is the formula with one constant swapped. A slope of 2 prices type 0 at
    // level 1 as 1 × (1 + 1 × 2) = 3, and one reward per 5 stages pays 1 + 10 / 5 = 3 at stage 10.
    const Override cases[] = {
        {"knife.damageBase", 2, [] { return L::getWeaponDamage(11, 1); }, 2},
        {"knife.damageGrowth", 1, [] { return L::getWeaponDamage(11, 3); }, 3},
        {"fireknife.countGrowth", 2, [] { return L::getWeaponCount(12, 2); }, 3},
        {"fireknife.maxCount", 2, [] { return L::getWeaponCount(12, 9); }, 2},
        {"aishuriken.upgradeBase", 7, [] { return static_cast<double>(L::getWeaponUpgradeFragCnt(10, 0)); }, 7},
        {"drillknife.unlockStage", 41, [] { return L::getWeaponUnlockWave(13); }, 41},
        {"weaponUpgrade.slope", 2, [] { return static_cast<double>(L::getWeaponUpgradeFragCnt(0, 1)); }, 3},
        {"arrowUpgrade.gemsPerLevel", 10, [] { return static_cast<double>(L::getArrowUpgradeGemCnt(3)); }, 30},
        {"shield.gems", 1, [] { return L::getEtcGemCost(4); }, 1},
        {"reward.knife.perStages", 5, [] { return L::getKnifeFlagClearReward(10); }, 3},
        {"reward.shuriken.base", 0, [] { return L::getShurikenFlagClearReward(9); }, 0},
        {"arrow.baseRate", 1, [] { return L::getArrowShotSpeed(4); }, 2},
        {"arrow.maxRate", 3, [] { return L::getArrowShotSpeed(40); }, 3},
        {"brickHp.scale", 2, [] { return L::getBrickHp(0, 1); }, 2},
        {"brickHp.bossFactor", 10, [] { return L::getBrickBossHp(0, 10); }, 10 * 1.7999999523162842},
    };
    for (const Override& c : cases) {
        std::string error;
        ASSERT_TRUE(BalanceTable::shared().set(c.key, c.value, error)) << c.key << ": " << error;
        EXPECT_DOUBLE_EQ(c.result(), c.expected) << c.key;
        // Each case needs the default table: a damageBase of 2 left over from the first case would
        // turn the second one's 1 + 1 × 2 = 3 into 4.
        BalanceTable::shared().reset();
    }
    // Other kinds keep their rows.
    std::string error;
    ASSERT_TRUE(BalanceTable::shared().set("knife.damageBase", 2, error));
    EXPECT_EQ(LevelDataUtil::getWeaponDamage(12, 1), 2.0f);
    EXPECT_EQ(LevelDataUtil::getWeaponDamage(0, 1), 1.0f);
}

TEST_F(BalanceTableTest, ABadKeyOrValueIsRefusedByNameAndChangesNothing) {
    const std::vector<double> before = everyResult();
    struct Bad {
        const char* key;
        double value;
    };
    const Bad cases[] = {
        {"knife.damagebase", 2},                // names are exact
        {"laser.damageBase", 2},
        {"knife.damageBase", -1},
        {"knife.maxCount", 2.5},                 // a whole number
        {"knife.upgradeBase", 40000},            // beyond the table's 16 bits
        {"reward.knife.perStages", 0},           // a divisor
        {"arrow.baseRate", std::nan("")},
        {"brickHp.scale", std::numeric_limits<double>::infinity()},
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(BalanceTable::shared().set(c.key, c.value, error)) << c.key;
        // The message must quote the key, so that the entry can be found among many in a balance
        // file.
        EXPECT_NE(error.find(std::string("\"") + c.key + "\""), std::string::npos) << error;
    }
    EXPECT_EQ(everyResult(), before);
}

}  // namespace
