#include "run/field/weapons/FactoryUtils.h"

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

using Creator = Weapon* (*)(int type, int level);

template <typename Kind>
Weapon* make(int type, int level) { return Kind::create(type, level); }

// One class per weapon type, in type order; 22 and 23 are built but never thrown.
constexpr Creator kCreators[WeaponStaticUtils::kWeaponTypeCnt] = {
    &make<ShurikenWeapon>,          // 0
    &make<FireShurikenWeapon>,      // 1
    &make<FastShurikenWeapon>,      // 2
    &make<GrowShurikenWeapon>,      // 3
    &make<ThunderShurikenWeapon>,   // 4
    &make<SlowShurikenWeapon>,      // 5
    &make<GhostShurikenWeapon>,     // 6
    &make<MaceShurikenWeapon>,      // 7
    &make<BulletShurikenWeapon>,    // 8
    &make<RosaryShurikenWeapon>,    // 9
    &make<AIShurikenWeapon>,        // 10
    &make<KnifeWeapon>,             // 11
    &make<FireKnifeWeapon>,         // 12
    &make<DrillKnifeWeapon>,        // 13
    &make<CircleKnifeWeapon>,       // 14
    &make<ThunderKnifeWeapon>,      // 15
    &make<PoseidonKnifeWeapon>,     // 16
    &make<CurseKnifeWeapon>,        // 17
    &make<BeamKnifeWeapon>,         // 18
    &make<PowerBuffKnifeWeapon>,    // 19
    &make<NuclearKnifeWeapon>,      // 20
    &make<CrossKnifeWeapon>,        // 21
    &make<NeedleKnifeWeapon>,       // 22
    &make<GrowKnifeWeapon>,         // 23
};

}  // namespace

Weapon* FactoryUtils::generateWeapon(int type, int level) {
    if (type < 0 || type >= WeaponStaticUtils::kWeaponTypeCnt) return nullptr;
    return kCreators[type](type, level);
}
