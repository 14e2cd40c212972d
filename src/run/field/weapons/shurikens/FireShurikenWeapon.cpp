/*
 * Hands each brick hit to the shared fire effect and keeps no state.
 */
#include "run/field/weapons/shurikens/FireShurikenWeapon.h"

#include "run/field/weapons/WeaponSkillUtils.h"

namespace {

constexpr float kBlastDiameter = 330;

}  // namespace

void FireShurikenWeapon::runBoundEffect(Brick*) { WeaponSkillUtils::fireEffect(this, kBlastDiameter, 1); }
