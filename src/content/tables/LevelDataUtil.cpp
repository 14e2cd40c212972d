/*
 * Computes costs, damage, hit points and rewards from a type, level or stage. The adjustable
 * constants are read from BalanceTable on each call, so a change made there shows in the next
 * result. Methods build on one another: a boss multiplies a brick's hit points, and getSolarHp()
 * asks for a boss at a computed stage. Unknown types and ids get a fallback that differs by
 * method, such as zero damage or a very high price.
 */
#include "content/tables/LevelDataUtil.h"

#include <cstdint>

#include "content/tables/BalanceTable.h"
#include "content/tables/StageRules.h"
#include "content/tables/WeaponRows.h"
#include "content/tables/WeaponStaticUtils.h"

namespace {

constexpr int kUnknownEtcGemCost = 10000;
constexpr int kUnknownUnlockStage = 1000;

// Highest stage of each brick skin set; stages above the last use the next set.
constexpr int kSkinLastStages[] = {99, 500, 1000, 2000, 3500};

// The kind's row as the balance table holds it; that of type 0 for any other value.
const WeaponBalance& balanceOf(int type) {
    // Falling back to row 0 keeps the index inside the array for any type.
    return BalanceTable::shared().weapons[WeaponRows::isType(type) ? type : 0];
}

const BalanceTable& table() { return BalanceTable::shared(); }

bool anyUnlockWithin(int firstType, int lastType, int stage) {
    for (int type = firstType; type <= lastType; ++type) {
        const int unlock = balanceOf(type).unlockStage;
        // Both ends count. With blocks of ten stages, an unlock at 30 is found from stages 21 to
        // 30.
        if (stage <= unlock && unlock <= stage + StageRules::kBlockSize - 1) return true;
    }
    return false;
}

}  // namespace

long long LevelDataUtil::getWeaponUpgradeFragCnt(int type, int level) {
    // An unknown type costs what type 0 does, a base of 1.
    const int base = balanceOf(type).upgradeFragBase;
    // Base 1 at level 3 with slope 1.3 gives 1 + 3.9 = 4.9, which truncates to 4. Moving these
    // steps to double could change a cost that falls close to a whole number.
    const float multiplier = 1.0f + static_cast<float>(level) * table().upgradeSlope;
    const float cost = static_cast<float>(base) * multiplier;
    return static_cast<long long>(cost);
}

long long LevelDataUtil::getArrowUpgradeGemCnt(int level) { return table().arrowGemsPerLevel * level; }

int LevelDataUtil::getWeaponUnlockWave(int type) {
    return WeaponRows::isType(type) ? balanceOf(type).unlockStage : kUnknownUnlockStage;
}

bool LevelDataUtil::checkGetKnifeWave(int stage) {
    return anyUnlockWithin(WeaponStaticUtils::kLastShurikenType + 1, WeaponStaticUtils::kLastOwnedKnifeType, stage);
}

bool LevelDataUtil::checkGetShurikenWave(int stage) {
    return anyUnlockWithin(0, WeaponStaticUtils::kLastShurikenType, stage);
}

float LevelDataUtil::getWeaponDamage(int type, int level) {
    if (level <= 0 || !WeaponRows::isType(type)) return 0.0f;
    const WeaponBalance& w = balanceOf(type);
    // Levels start at 1, which gives the plain base; each further level adds one growth step.
    return w.damageBase + w.damageGrowth * static_cast<float>(level - 1);
}

int LevelDataUtil::getWeaponMaxCount(int type) { return WeaponRows::isType(type) ? balanceOf(type).maxCount : 0; }

int LevelDataUtil::getWeaponCount(int type, int level) {
    if (level <= 0 || !WeaponRows::isType(type)) return 0;
    const WeaponBalance& w = balanceOf(type);
    // Compared before the truncation, so that a huge stored level cannot overflow the int.
    const float count = 1.0f + w.countGrowth * static_cast<float>(level - 1);
    // With growth 0.5 and a maximum of 5, level 4 gives 1 + 1.5 = 2.5, so 2 copies.
    return count < static_cast<float>(w.maxCount) ? static_cast<int>(count) : w.maxCount;
}

double LevelDataUtil::getBrickHp(int type, int stage) {
    // Stage 11 starts at 1 + 1.0 = 2.0; the loop adds 0.006 × (2 + ... + 11) = 0.39, and 2.39
    // truncates to 2, times 0.9 is 1.8.
    double a = 1.0 + static_cast<double>(static_cast<float>(stage - 1) * 0.1f);
    for (int i = 2; i <= stage; ++i) {
        double t = static_cast<double>(static_cast<float>(i) * 0.006f);
        // The cap takes hold around stage 2000 (2000 × 0.006 = 12); beyond it each stage adds the
        // same amount.
        if (t > 12.0) t = 12.0;
        a += t;
    }
    // Truncated before scaling, so hit points rise in steps of the scale and may themselves be
    // fractional.
    return static_cast<double>(static_cast<int>(a)) * static_cast<double>(table().brickHpScale);
}

double LevelDataUtil::getBrickBossHp(int type, int stage) { return getBrickHp(type, stage) * table().bossHpFactor; }

double LevelDataUtil::getSolarHp(int transCnt) {
    // A higher transCnt means a lower stage: 0 gives 14000 and 9 gives 5000.
    const float stage = 5000.0f + static_cast<float>(9 - transCnt) * 1000.0f;
    return getBrickBossHp(1, static_cast<int>(stage));
}

// Integer division: with the built-in constants stage 25 pays 25 / 10 + 1 = 3.
int LevelDataUtil::getShurikenFlagClearReward(int stage) { return stage / table().rewardPerStages[0] + table().rewardBase[0]; }

int LevelDataUtil::getKnifeFlagClearReward(int stage) { return stage / table().rewardPerStages[1] + table().rewardBase[1]; }

double LevelDataUtil::getArrowDamage(int level) {
    // Level 4 gives 4 × 5 / 2 = 10. The casts come before the product, which could overflow an
    // int.
    if (level <= 1) return 1.0;
    // Closed form of 1 + 2 + ... + level, with no loop over huge levels; exact while the sum is below 2^53.
    return static_cast<double>(level) * (static_cast<double>(level) + 1.0) / 2.0;
}

double LevelDataUtil::getArrowMaxShotSpeed() { return table().arrowMaxRate; }

double LevelDataUtil::getArrowShotSpeed(int level) {
    // (× 0.25 is exactly / 4.)
    const double speed = static_cast<float>(level) * table().arrowRatePerLevel + table().arrowBaseRate;
    // With the built-in constants level 39 gives 11.75 and level 40 reaches the cap of 12.
    return speed > getArrowMaxShotSpeed() ? getArrowMaxShotSpeed() : speed;
}

int LevelDataUtil::getEtcGemCost(int id) {
    return (id >= 1 && id < WeaponStaticUtils::kEtcItemCnt) ? table().etcGemCosts[id] : kUnknownEtcGemCost;
}

int LevelDataUtil::getBrickSkinLevel(int stage) {
    int level = 0;
    // The first limit not below the stage wins: stage 99 gives 0, stage 100 gives 1 and stage 3501
    // passes them all and gives 5.
    for (int last : kSkinLastStages) {
        if (stage <= last) return level;
        ++level;
    }
    return level;
}
