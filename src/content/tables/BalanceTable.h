#pragma once
#include <string>
#include <vector>

#include "content/tables/WeaponRows.h"

// The constants of the balance formulas, as LevelDataUtil reads them: each weapon kind's balance row
// and the constants of the price curves, the stage rewards, the arrow's rate and the bricks' hit
// points. The game plays them as written; a tool may set them by name for its own process (the
// balance lab's what-ifs). Main thread only.
class BalanceTable {
public:
    static BalanceTable& shared();

    // Puts every constant back as written.
    void reset();
    // Sets the constant named `key` ("knife.damageBase", "weaponUpgrade.slope", "reward.knife.perStages",
    // ... see keys()); false with the reason, naming the key, when the key is unknown or the value out
    // of its range (whole numbers where the table keeps integers, nothing negative).
    bool set(const std::string& key, double value, std::string& error);
    // The constant's value now; false for an unknown key.
    bool get(const std::string& key, double& value) const;
    // Every name set accepts, in table order.
    static std::vector<std::string> keys();

    WeaponBalance weapons[WeaponRows::kRowCnt];
    float upgradeSlope;             // a weapon upgrade costs base × (1 + level × slope)
    long long arrowGemsPerLevel;    // the arrow upgrade costs this × level gems
    int etcGemCosts[7];             // etc items 1-6; 0 unused
    int rewardPerStages[2];         // a cleared stage pays stage / this + base (shuriken, knife)
    int rewardBase[2];
    float arrowBaseRate;            // arrows a second: base + level × per level, at most the max
    float arrowRatePerLevel;
    double arrowMaxRate;
    float brickHpScale;             // the whole part of a brick's hit-point sum times this
    double bossHpFactor;            // a boss has this many times a brick's hit points

private:
    BalanceTable() { reset(); }
};
