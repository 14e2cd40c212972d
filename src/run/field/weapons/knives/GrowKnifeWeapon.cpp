/*
 * Deals rising damage: the starting attackPower is kept as the step, and each stick hits first,
 * then adds it, so 10 gives 10, 20, 30.
 */
#include "run/field/weapons/knives/GrowKnifeWeapon.h"

#include "run/field/bricks/Brick.h"
#include "run/field/weapons/WeaponSkillUtils.h"

namespace {

constexpr float kFireScale = 0.33f;
constexpr int kGrowMax = 5;
constexpr float kGrowScale = 0.4f;

}  // namespace

void GrowKnifeWeapon::genAfterSetting() {
    KnifeWeapon::genAfterSetting();
    growStep = attackPower;
}

void GrowKnifeWeapon::runStickEffect(Brick* brick) {
    WeaponSkillUtils::fireEffect(this, 0, kFireScale);
    brick->damaged(attackPower);
    attackPower += growStep;
    ++growCnt;
    // Only the size stops after five sticks, 2.0 above the starting scale; the damage keeps
    // rising.
    if (growCnt <= kGrowMax) setScale(getScale() + kGrowScale);
}
