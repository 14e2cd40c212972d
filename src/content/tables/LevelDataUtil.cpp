#include "content/tables/LevelDataUtil.h"

#include <cstdint>

#include "content/tables/WeaponStaticUtils.h"

namespace {

struct WeaponBalance {
    int16_t unlockStage;
    int16_t upgradeFragBase;
    float damageBase;
    float damageGrowth;   // per level above 1
    float countGrowth;    // per level above 1
    int maxCount;
};

// Damage growth is stored as the float product of the base and 0.3 (base 3 stores 0.90000004).
constexpr float growthOf(float damageBase) { return damageBase * 0.3f; }

constexpr WeaponBalance kWeapons[WeaponStaticUtils::kWeaponTypeCnt] = {
    {0, 1, 1, growthOf(1), 1.0f, 10},             // 0 normal shuriken
    {5, 5, 2, growthOf(2), 1.0f, 4},              // 1 fire shuriken
    {25, 10, 3, growthOf(3), 0.6f, 8},            // 2 fast shuriken
    {70, 40, 4, growthOf(4), 0.5f, 5},            // 3 grow shuriken
    {100, 100, 5, growthOf(5), 0.34f, 3},         // 4 thunder shuriken
    {180, 200, 10, growthOf(10), 0.5f, 8},        // 5 slow shuriken
    {300, 500, 20, growthOf(20), 0.4f, 4},        // 6 ghost shuriken
    {700, 1000, 100, growthOf(100), 0.4f, 3},     // 7 mace shuriken
    {1500, 2000, 150, growthOf(150), 0.4f, 3},    // 8 bullet shuriken
    {2800, 4000, 5000, growthOf(5000), 0.4f, 3},  // 9 rosary shuriken
    {3500, 5000, 5000, growthOf(5000), 0.2f, 3},  // 10 AI shuriken
    {2, 1, 1, growthOf(1), 1.0f, 10},             // 11 normal knife
    {10, 5, 2, growthOf(2), 0.7f, 4},             // 12 fire knife
    {50, 10, 3, growthOf(3), 0.6f, 5},            // 13 drill knife
    {90, 40, 5, growthOf(5), 0.5f, 4},            // 14 circle knife
    {150, 100, 10, growthOf(10), 0.34f, 4},       // 15 thunder knife
    {200, 200, 20, growthOf(20), 0.34f, 4},       // 16 poseidon knife
    {480, 500, 0, growthOf(0), 0.34f, 3},         // 17 curse knife
    {1000, 1000, 300, growthOf(300), 0.3f, 3},    // 18 beam knife
    {2000, 2000, 0, growthOf(0), 0.2f, 3},        // 19 power buff knife
    {3200, 4000, 10000, growthOf(10000), 0.1f, 3},// 20 nuclear knife
    {4000, 5000, 0, growthOf(0), 0.1f, 3},        // 21 cross knife
    {60, 3, 1, 0.0f, 0.5f, 5},                    // 22 needle knife (not in play)
    {100, 4, 1, 0.0f, 0.5f, 5},                   // 23 grow knife (not in play)
};

// Gem prices of etc items 1-6; id 0, the arrow, is priced by level instead.
constexpr int16_t kEtcGemCosts[WeaponStaticUtils::kEtcItemCnt] = {0, 500, 700, 1000, 1300, 1500, 1500};
constexpr int kUnknownEtcGemCost = 10000;
constexpr int kUnknownUnlockStage = 1000;

// Highest stage of each brick skin set; stages above the last use the next set.
constexpr int kSkinLastStages[] = {99, 500, 1000, 2000, 3500};

constexpr bool isWeaponType(int type) { return type >= 0 && type < WeaponStaticUtils::kWeaponTypeCnt; }

bool anyUnlockWithin(int firstType, int lastType, int stage) {
    for (int type = firstType; type <= lastType; ++type) {
        const int unlock = kWeapons[type].unlockStage;
        if (stage <= unlock && unlock <= stage + 9) return true;
    }
    return false;
}

}  // namespace

long long LevelDataUtil::getWeaponUpgradeFragCnt(int type, int level) {
    // Type 0's base is 1 like every type outside the table's paid rows.
    const int base = (type >= 1 && type <= 23) ? kWeapons[type].upgradeFragBase : 1;
    const float multiplier = 1.0f + static_cast<float>(level) * 1.3f;
    const float cost = static_cast<float>(base) * multiplier;
    return static_cast<long long>(cost);
}

long long LevelDataUtil::getArrowUpgradeGemCnt(int level) { return 30LL * level; }

int LevelDataUtil::getWeaponUnlockWave(int type) {
    return isWeaponType(type) ? kWeapons[type].unlockStage : kUnknownUnlockStage;
}

bool LevelDataUtil::checkGetKnifeWave(int stage) {
    return anyUnlockWithin(WeaponStaticUtils::kLastShurikenType + 1, WeaponStaticUtils::kLastOwnedKnifeType, stage);
}

bool LevelDataUtil::checkGetShurikenWave(int stage) {
    return anyUnlockWithin(0, WeaponStaticUtils::kLastShurikenType, stage);
}

float LevelDataUtil::getWeaponDamage(int type, int level) {
    if (level <= 0 || !isWeaponType(type)) return 0.0f;
    const WeaponBalance& w = kWeapons[type];
    return w.damageBase + w.damageGrowth * static_cast<float>(level - 1);
}

int LevelDataUtil::getWeaponMaxCount(int type) { return isWeaponType(type) ? kWeapons[type].maxCount : 0; }

int LevelDataUtil::getWeaponCount(int type, int level) {
    if (level <= 0 || !isWeaponType(type)) return 0;
    const WeaponBalance& w = kWeapons[type];
    // Compared before the truncation, so that a huge stored level cannot overflow the int.
    const float count = 1.0f + w.countGrowth * static_cast<float>(level - 1);
    return count < static_cast<float>(w.maxCount) ? static_cast<int>(count) : w.maxCount;
}

double LevelDataUtil::getBrickHp(int type, int stage) {
    double a = 1.0 + static_cast<double>(static_cast<float>(stage - 1) * 0.1f);
    for (int i = 2; i <= stage; ++i) {
        double t = static_cast<double>(static_cast<float>(i) * 0.006f);
        if (t > 12.0) t = 12.0;
        a += t;
    }
    return static_cast<double>(static_cast<int>(a)) * static_cast<double>(0.9f);
}

double LevelDataUtil::getBrickBossHp(int type, int stage) { return getBrickHp(type, stage) * 80.0; }

double LevelDataUtil::getSolarHp(int transCnt) {
    const float stage = 5000.0f + static_cast<float>(9 - transCnt) * 1000.0f;
    return getBrickBossHp(1, static_cast<int>(stage));
}

int LevelDataUtil::getShurikenFlagClearReward(int stage) { return stage / 10 + 1; }

int LevelDataUtil::getKnifeFlagClearReward(int stage) { return stage / 10 + 1; }

double LevelDataUtil::getArrowDamage(int level) {
    if (level <= 1) return 1.0;
    // Closed form of 1 + 2 + ... + level, with no loop over huge levels; exact while the sum is below 2^53.
    return static_cast<double>(level) * (static_cast<double>(level) + 1.0) / 2.0;
}

double LevelDataUtil::getArrowMaxShotSpeed() { return 12.0; }

double LevelDataUtil::getArrowShotSpeed(int level) {
    const double speed = static_cast<float>(level) / 4.0f + 2.0f;
    return speed > getArrowMaxShotSpeed() ? getArrowMaxShotSpeed() : speed;
}

int LevelDataUtil::getEtcGemCost(int id) {
    return (id >= 1 && id < WeaponStaticUtils::kEtcItemCnt) ? kEtcGemCosts[id] : kUnknownEtcGemCost;
}

int LevelDataUtil::getBrickSkinLevel(int stage) {
    int level = 0;
    for (int last : kSkinLastStages) {
        if (stage <= last) return level;
        ++level;
    }
    return level;
}
