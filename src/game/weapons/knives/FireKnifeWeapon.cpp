/*
 * On sticking, sets off one wide blast centred on the knife, ignoring which brick it met.
 */
#include "game/weapons/knives/FireKnifeWeapon.h"

#include "game/weapons/WeaponSkillUtils.h"

namespace {

constexpr float kBlastDiameter = 990;
constexpr float kFireScale = 3;

}  // namespace

void FireKnifeWeapon::runStickEffect(Brick*) { WeaponSkillUtils::fireEffect(this, kBlastDiameter, kFireScale); }
