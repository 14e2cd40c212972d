#pragma once

// Every balance number of the game: upgrade costs, weapon damage and copies per level, unlock stages,
// brick hit points, arrow strength and speed, etc item prices. Stateless; the single-precision steps
// are part of the values (upgrade costs and counts truncate float results).
class LevelDataUtil {
public:
    // Fragments for the step from `level` to level + 1: truncate(base × (1 + level × 1.3)) in float.
    static long long getWeaponUpgradeFragCnt(int type, int level);
    static long long getArrowUpgradeGemCnt(int level);          // 30 × level
    static int getWeaponUnlockWave(int type);                   // 1000 outside 0-23
    // True when some knife (11-21) / shuriken (0-10) unlocks within [stage, stage + 9].
    static bool checkGetKnifeWave(int stage);
    static bool checkGetShurikenWave(int stage);
    static float getWeaponDamage(int type, int level);          // 0 for level <= 0 or an unknown type
    static int getWeaponMaxCount(int type);                     // 0 outside 0-23
    static int getWeaponCount(int type, int level);             // copies thrown; 0 for level <= 0
    static double getBrickHp(int type, int stage);              // the brick type takes no part
    static double getBrickBossHp(int type, int stage);          // getBrickHp × 80
    static double getSolarHp(int transCnt);                     // boss hp of stage 5000 + (9 − transCnt) × 1000
    static int getShurikenFlagClearReward(int stage);           // stage / 10 + 1
    static int getKnifeFlagClearReward(int stage);              // stage / 10 + 1
    static double getArrowDamage(int level);                    // 1 + 2 + ... + level
    static double getArrowMaxShotSpeed();                       // 12 arrows per second
    static double getArrowShotSpeed(int level);                 // 2 + level / 4, capped at the max
    static int getEtcGemCost(int id);                           // ids 1-6; 10000 otherwise
    static int getBrickSkinLevel(int stage);                    // brick skin set 0-5
};
