/*
 * Turns a stuck knife into repeated damage. Sticking stores the brick and zeroes the timer; while
 * the knife stays stuck, each update adds dt and runs one tick per full drillInterval. A tick
 * damages the brick, pulses the sprite and plays an effect at the tip.
 */
#include "run/field/weapons/knives/DrillKnifeWeapon.h"

#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr float kPulseScale = 1.1f;

}  // namespace

void DrillKnifeWeapon::runStickEffect(Brick* brick) {
    drillTarget = brick;
    drillTimer = 0;
    SoundManager::effectSound("sound/ingame/knife_shot.wav");
}

// Only while it stays in its brick; once let go (falling) the target is dropped.
void DrillKnifeWeapon::updateeeStickState(float dt) {
    if (isSticked && !isFalling) {
        updateDrill(dt);
    } else {
        drillTarget = nullptr;
    }
}

void DrillKnifeWeapon::updateDrill(float dt) {
    drillTimer += dt;
    // A brick without an enabled body, or one flagged as ignored, is dropped before the ticks, so
    // the loop below then only uses up the time.
    if (drillTarget && (!drillTarget->getBody() || !drillTarget->getBody()->isEnabled() || drillTarget->getIsIgnore()))
        drillTarget = nullptr;
    // Catches up after a long frame: a timer at 0.5 runs two ticks of 0.2 and keeps about 0.1.
    while (drillTimer >= drillInterval) {
        runDrillEffect();
        drillTimer -= drillInterval;
    }
}

void DrillKnifeWeapon::runDrillEffect() {
    if (!drillTarget) return;
    // Tested on every tick, since an earlier tick of the same loop may have killed the brick.
    if (drillTarget->checkDie()) {
        drillTarget = nullptr;
        return;
    }
    drillTarget->damaged(attackPower);
    ++drillCnt;
    spr->runAction(eng::Sequence::create(eng::ScaleTo::create(drillInterval / 2, kPulseScale),
                                         eng::ScaleTo::create(drillInterval / 2, 1)));
    if (!effectMng) return;
    if (eng::Sprite* drill = effectMng->animationEffect("effect/drill/effect_drill_", 4, drillInterval / 4, tipPos()))
        drill->setRotation(eng::Random::shared().floatRange(0, 360));
}

void DrillKnifeWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("drillCnt");
    w.Int(drillCnt);
    w.Key("drilling");
    w.Bool(drillTarget != nullptr);
}
