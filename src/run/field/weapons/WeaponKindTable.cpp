#include "run/field/weapons/WeaponKindTable.h"

#include "content/tables/WeaponStaticUtils.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// Shurikens: an 80-unit body about the sprite's centre; their sensor is a 1 × 2 box, switched off.
constexpr WeaponKind shuriken(float move, float spin, BodyMasks masks = kWeaponMasks) {
    return {move, spin, {80, 80}, false, false, {1, 2}, {0, 100}, kCentre, 20, 40, masks};
}

// Knives: 31 wide with the kind's length; the sensor sits at the tip, and the sprite turns about a
// pivot below its middle so that the tip sweeps ahead of the body.
constexpr WeaponKind knife(float height, eng::Size sensor, eng::Vec2 origin, eng::Vec2 anchor = kCentre) {
    return {270, 540, {31, height}, true, false, sensor, origin, anchor, 20, 40, kWeaponMasks};
}

// The circle knife's sensor is a circle as wide as the body's reach, so it sticks whatever its
// orientation, and it is not pushed in.
constexpr WeaponKind circleKnife() {
    return {270, 540, {31, 50}, true, true, {80, 80}, {0, 0}, kCentre, 0, 0, kWeaponMasks};
}

constexpr WeaponKind kKinds[WeaponStaticUtils::kWeaponTypeCnt] = {
    shuriken(250, 2880),    // 0 normal
    shuriken(250, 2880),    // 1 fire
    shuriken(650, 3600),    // 2 fast
    shuriken(250, 360),     // 3 grow
    shuriken(250, 2880),    // 4 thunder
    shuriken(125, 180),     // 5 slow
    shuriken(250, 0, kGhostShurikenMasks),  // 6 ghost: does not spin; collides with the wall alone
    shuriken(200, 1080),    // 7 mace
    shuriken(200, 720),     // 8 bullet
    shuriken(250, 360),     // 9 rosary
    shuriken(350, 1080),    // 10 AI
    knife(55, {10, 50}, {4, 40}, {0.5f, 0.34f}),        // 11 normal
    knife(75, {12, 85}, {4, 20}),                       // 12 fire
    knife(72, {15, 90}, {0, 52}, {0.5f, 0.28f}),        // 13 drill
    circleKnife(),                                      // 14 circle
    knife(70, {15, 100}, {0, 52}, {0.5f, 0.28f}),       // 15 thunder
    knife(60, {50, 110}, {0, 70}, {0.5f, 0.5f}),        // 16 poseidon
    knife(60, {15, 70}, {0, 40}, {0.5f, 0.3f}),         // 17 curse
    knife(40, {10, 35}, {0, 22.5f}, {0.5f, 0.32f}),     // 18 beam
    knife(40, {10, 35}, {0, 22.5f}, {0.5f, 0.32f}),     // 19 power buff
    knife(85, {30, 100}, {0, 70.5f}, {0.5f, 0.46f}),    // 20 nuclear
    knife(52, {10, 82}, {0, 42.5f}, {0.5f, 0.32f}),     // 21 cross
    knife(75, {12, 85}, {4, 20}),                       // 22 needle (never in play)
    knife(75, {12, 85}, {4, 20}),                       // 23 grow (never in play)
};

}  // namespace

const WeaponKind& WeaponKindTable::get(int type) {
    const bool known = type >= 0 && type < WeaponStaticUtils::kWeaponTypeCnt;
    return kKinds[known ? type : 0];
}
