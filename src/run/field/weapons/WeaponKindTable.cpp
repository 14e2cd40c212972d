#include "run/field/weapons/WeaponKindTable.h"

#include "content/tables/WeaponRows.h"
#include "content/tables/WeaponStaticUtils.h"
#include "run/field/weapons/knives/BeamKnifeWeapon.h"
#include "run/field/weapons/knives/CircleKnifeWeapon.h"
#include "run/field/weapons/knives/CrossKnifeWeapon.h"
#include "run/field/weapons/knives/CurseKnifeWeapon.h"
#include "run/field/weapons/knives/DrillKnifeWeapon.h"
#include "run/field/weapons/knives/FireKnifeWeapon.h"
#include "run/field/weapons/knives/GrowKnifeWeapon.h"
#include "run/field/weapons/knives/KnifeWeapon.h"
#include "run/field/weapons/knives/NeedleKnifeWeapon.h"
#include "run/field/weapons/knives/NuclearKnifeWeapon.h"
#include "run/field/weapons/knives/PoseidonKnifeWeapon.h"
#include "run/field/weapons/knives/PowerBuffKnifeWeapon.h"
#include "run/field/weapons/knives/ThunderKnifeWeapon.h"
#include "run/field/weapons/shurikens/AIShurikenWeapon.h"
#include "run/field/weapons/shurikens/BulletShurikenWeapon.h"
#include "run/field/weapons/shurikens/FastShurikenWeapon.h"
#include "run/field/weapons/shurikens/FireShurikenWeapon.h"
#include "run/field/weapons/shurikens/GhostShurikenWeapon.h"
#include "run/field/weapons/shurikens/GrowShurikenWeapon.h"
#include "run/field/weapons/shurikens/MaceShurikenWeapon.h"
#include "run/field/weapons/shurikens/RosaryShurikenWeapon.h"
#include "run/field/weapons/shurikens/ShurikenWeapon.h"
#include "run/field/weapons/shurikens/SlowShurikenWeapon.h"
#include "run/field/weapons/shurikens/ThunderShurikenWeapon.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

template <typename Kind>
Weapon* make(int type, int level) { return Kind::create(type, level); }

// Shurikens: an 80-unit body about the sprite's centre; their sensor is a 1 × 2 box, switched off.
constexpr WeaponKind shuriken(float move, float spin, BodyMasks masks = kWeaponMasks) {
    return {move, spin, {80, 80}, false, false, {1, 2}, {0, 100}, kCentre, 20, 40, masks};
}

// Knives: 31 wide with the kind's length; the sensor sits at the tip, and the sprite turns about the
// pivot its picture was drawn with (below its middle for most), so that the tip sweeps ahead of the body.
constexpr WeaponKind knife(int type, float height, eng::Size sensor, eng::Vec2 origin) {
    const eng::Vec2 anchor{0.5f, static_cast<float>(WeaponRows::row(type).picture.anchorY)};
    return {270, 540, {31, height}, true, false, sensor, origin, anchor, 20, 40, kWeaponMasks};
}

// The circle knife's sensor is a circle as wide as the body's reach, so it sticks whatever its
// orientation, and it is not pushed in.
constexpr WeaponKind circleKnife() {
    return {270, 540, {31, 50}, true, true, {80, 80}, {0, 0}, kCentre, 0, 0, kWeaponMasks};
}

struct KindRow {
    int type;
    WeaponKindTable::Creator create;
    WeaponKind kind;
};

// The run's half of each weapon row (the content's half is WeaponRows): the class and the body.
constexpr KindRow kRows[] = {
    {0, &make<ShurikenWeapon>, shuriken(250, 2880)},
    {1, &make<FireShurikenWeapon>, shuriken(250, 2880)},
    {2, &make<FastShurikenWeapon>, shuriken(650, 3600)},
    {3, &make<GrowShurikenWeapon>, shuriken(250, 360)},
    {4, &make<ThunderShurikenWeapon>, shuriken(250, 2880)},
    {5, &make<SlowShurikenWeapon>, shuriken(125, 180)},
    {6, &make<GhostShurikenWeapon>, shuriken(250, 0, kGhostShurikenMasks)},   // does not spin; meets the wall alone
    {7, &make<MaceShurikenWeapon>, shuriken(200, 1080)},
    {8, &make<BulletShurikenWeapon>, shuriken(200, 720)},
    {9, &make<RosaryShurikenWeapon>, shuriken(250, 360)},
    {10, &make<AIShurikenWeapon>, shuriken(350, 1080)},
    {11, &make<KnifeWeapon>, knife(11, 55, {10, 50}, {4, 40})},
    {12, &make<FireKnifeWeapon>, knife(12, 75, {12, 85}, {4, 20})},
    {13, &make<DrillKnifeWeapon>, knife(13, 72, {15, 90}, {0, 52})},
    {14, &make<CircleKnifeWeapon>, circleKnife()},
    {15, &make<ThunderKnifeWeapon>, knife(15, 70, {15, 100}, {0, 52})},
    {16, &make<PoseidonKnifeWeapon>, knife(16, 60, {50, 110}, {0, 70})},
    {17, &make<CurseKnifeWeapon>, knife(17, 60, {15, 70}, {0, 40})},
    {18, &make<BeamKnifeWeapon>, knife(18, 40, {10, 35}, {0, 22.5f})},
    {19, &make<PowerBuffKnifeWeapon>, knife(19, 40, {10, 35}, {0, 22.5f})},
    {20, &make<NuclearKnifeWeapon>, knife(20, 85, {30, 100}, {0, 70.5f})},
    {21, &make<CrossKnifeWeapon>, knife(21, 52, {10, 82}, {0, 42.5f})},
    {22, &make<NeedleKnifeWeapon>, knife(22, 75, {12, 85}, {4, 20})},   // built, never thrown
    {23, &make<GrowKnifeWeapon>, knife(23, 75, {12, 85}, {4, 20})},     // built, never thrown
};

constexpr bool everyTypeOnceInOrder() {
    if (std::size(kRows) != WeaponStaticUtils::kWeaponTypeCnt) return false;
    for (int i = 0; i < WeaponStaticUtils::kWeaponTypeCnt; ++i)
        if (kRows[i].type != i) return false;
    return true;
}
static_assert(everyTypeOnceInOrder(), "one run row per weapon type, at its own type");

}  // namespace

const WeaponKind& WeaponKindTable::get(int type) { return kRows[WeaponRows::isType(type) ? type : 0].kind; }

WeaponKindTable::Creator WeaponKindTable::creator(int type) {
    return WeaponRows::isType(type) ? kRows[type].create : nullptr;
}
