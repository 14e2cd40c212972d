/*
 * Raises scale and attackPower together on brick hits until growCnt passes growMax.
 */
#include "run/field/weapons/shurikens/GrowShurikenWeapon.h"

#include "engine/actions/ScaleTo.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr float kGrowScale = 0.22f;
constexpr float kGrowTime = 0.25f;
constexpr float kGrowPower = 0.1f;      // of its own damage, per growth

}  // namespace

void GrowShurikenWeapon::runBoundEffect(Brick*) {
    // Tested before counting, so counts 0 to 10 still grow, one more than growMax.
    if (growCnt > growMax) return;
    ++growCnt;
    runAction(eng::ScaleTo::create(kGrowTime, getScale() + kGrowScale));
    // Taken from the original power, so each step is equal: 10 for an original 100.
    attackPower += originAttackPower * kGrowPower;
    SoundManager::effectSound("sound/ingame/shuriken_big.wav");
}

void GrowShurikenWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("growCnt");
    w.Int(growCnt);
    w.Key("scale");
    w.Double(getScale());
}
