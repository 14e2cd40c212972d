#pragma once
#include <cstdint>
#include <iterator>

// What the content knows of one weapon kind, one row per kind keyed by its type: the names its files and
// display name are made of, its balance and the size and pivot of its picture. The utilities
// (LevelDataUtil, ResourceChannelUtil, TextUtil), the run's kind table and the asset generator all read
// these rows, so a kind is added here once (and its class beside the classes, in the run's table).
struct WeaponBalance {
    int16_t unlockStage;
    int16_t upgradeFragBase;
    float damageBase;
    float damageGrowth;   // per level above 1
    float countGrowth;    // per level above 1
    int maxCount;
};

struct WeaponPicture {
    int16_t width;        // the sprite's size in pixels
    int16_t height;
    double anchorY;       // the pivot's height from the bottom, as a share (knives turn about their guard)
};

struct WeaponRow {
    int type;
    const char* file;          // the sprite "texture/gamescene/weapon/<file>.png"
    const char* thumbnail;     // the list picture "texture/menuscene/listboard/thumnail/thumnail_<thumbnail>.png"
    const char* namePrefix;    // ends in a blank: "FIRE " + "SHURIKEN"; "" for an unnamed kind
    WeaponBalance balance;
    WeaponPicture picture;
};

// Damage growth is stored as the float product of the base and 0.3 (base 3 stores 0.90000004).
constexpr float growthOf(float damageBase) { return damageBase * 0.3f; }

// Types 0-10 are shurikens, 11-23 knives; 22 and 23 are defined but never owned or thrown.
inline constexpr WeaponRow kWeaponRows[] = {
    {0, "shuriken", "shuriken", "NORMAL ", {0, 1, 1, growthOf(1), 1.0f, 10}, {96, 96, 0.5}},
    {1, "fireshuriken", "fireshuriken", "FIRE ", {5, 5, 2, growthOf(2), 1.0f, 4}, {100, 100, 0.5}},
    {2, "fastshuriken", "fastshuriken", "FAST ", {25, 10, 3, growthOf(3), 0.6f, 8}, {88, 88, 0.5}},
    {3, "growshuriken", "growshuriken", "GROW ", {70, 40, 4, growthOf(4), 0.5f, 5}, {96, 96, 0.5}},
    {4, "thundershuriken", "thundershuriken", "THUNDER ", {100, 100, 5, growthOf(5), 0.34f, 3}, {100, 100, 0.5}},
    {5, "slowshuriken", "slowshuriken", "SLOW ", {180, 200, 10, growthOf(10), 0.5f, 8}, {112, 112, 0.5}},
    {6, "ghostshuriken", "ghostshuriken", "GHOST ", {300, 500, 20, growthOf(20), 0.4f, 4}, {100, 100, 0.5}},
    {7, "maceshuriken", "maceshuriken", "MACE ", {700, 1000, 100, growthOf(100), 0.4f, 3}, {96, 96, 0.5}},
    {8, "bulletshuriken", "bulletshuriken", "BULLET ", {1500, 2000, 150, growthOf(150), 0.4f, 3}, {100, 100, 0.5}},
    {9, "rosaryshuriken", "rosaryshuriken", "ROSARY ", {2800, 4000, 5000, growthOf(5000), 0.4f, 3}, {100, 100, 0.5}},
    {10, "aishuriken", "aishuriken", "AI ", {3500, 5000, 5000, growthOf(5000), 0.2f, 3}, {100, 100, 0.5}},
    {11, "knife", "knife", "NORMAL ", {2, 1, 1, growthOf(1), 1.0f, 10}, {40, 100, 0.34}},
    {12, "fireknife", "fireknife", "FIRE ", {10, 5, 2, growthOf(2), 0.7f, 4}, {48, 125, 0.5}},
    {13, "drillknife", "drillknife", "DRILL ", {50, 10, 3, growthOf(3), 0.6f, 5}, {46, 135, 0.28}},
    {14, "circleknife", "circleknife", "CIRCLE ", {90, 40, 5, growthOf(5), 0.5f, 4}, {96, 96, 0.5}},
    {15, "thunderknife", "thunderknife", "THUNDER ", {150, 100, 10, growthOf(10), 0.34f, 4}, {50, 142, 0.28}},
    {16, "poseidonknife", "poseidonknife", "POSEIDON ", {200, 200, 20, growthOf(20), 0.34f, 4}, {80, 250, 0.5}},
    {17, "curseknife", "curseknife", "CURSE ", {480, 500, 0, growthOf(0), 0.34f, 3}, {48, 107, 0.3}},
    {18, "beamknife", "beamknife", "BEAM ", {1000, 1000, 300, growthOf(300), 0.3f, 3}, {38, 60, 0.32}},
    {19, "powerbuffknife", "powerbuffknife", "POWER BUFF ", {2000, 2000, 0, growthOf(0), 0.2f, 3}, {42, 60, 0.32}},
    {20, "nuclearknife", "nuclearknife", "NUCLEAR ", {3200, 4000, 10000, growthOf(10000), 0.1f, 3}, {66, 223, 0.46}},
    {21, "crossknife", "crossknife", "CROSS ", {4000, 5000, 0, growthOf(0), 0.1f, 3}, {58, 123, 0.32}},
    {22, "needleknife", "needleknife", "NEEDLE ", {60, 3, 1, 0.0f, 0.5f, 5}, {28, 125, 0.5}},
    // Its list picture keeps the poison knife's name it was first drawn under.
    {23, "growknife", "poisonknife", "", {100, 4, 1, 0.0f, 0.5f, 5}, {48, 125, 0.5}},
};

class WeaponRows {
public:
    static constexpr int kRowCnt = static_cast<int>(std::size(kWeaponRows));

    static constexpr bool isType(int type) { return type >= 0 && type < kRowCnt; }
    // The row of a type; that of type 0 for any other value.
    static constexpr const WeaponRow& row(int type) { return kWeaponRows[isType(type) ? type : 0]; }

    static constexpr bool keyedByType() {
        for (int i = 0; i < kRowCnt; ++i)
            if (kWeaponRows[i].type != i) return false;
        return true;
    }
};
static_assert(WeaponRows::keyedByType(), "each weapon row sits at its own type");
