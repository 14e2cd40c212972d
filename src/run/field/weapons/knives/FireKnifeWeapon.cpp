/*
 * Answers a stick with one call to the shared fire effect, ignoring the brick passed.
 */
#include "run/field/weapons/knives/FireKnifeWeapon.h"

#include "run/field/weapons/WeaponSkillUtils.h"

namespace {

constexpr float kBlastDiameter = 990;
constexpr float kFireScale = 3;

}  // namespace

void FireKnifeWeapon::runStickEffect(Brick*) { WeaponSkillUtils::fireEffect(this, kBlastDiameter, kFireScale); }
