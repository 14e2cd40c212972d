/*
 * Counts brick hits up to filledMax and shows the count through the sprite's texture. The hit that
 * fills it sets off the attack and zeroes the count at once, while the texture is renewed later by
 * the burst picture's action sequence.
 */
#include "run/field/weapons/shurikens/RosaryShurikenWeapon.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr float kFieldDiameter = 3000;  // the whole field

}  // namespace

void RosaryShurikenWeapon::runBoundEffect(Brick*) {
    ++filledCnt;
    // Drawn before the count is tested, so the seventh hit shows rosary_7 although the count then
    // drops to 0.
    renewTexture();
    if (filledCnt < filledMax) return;
    SoundManager::effectSound("sound/ingame/shuriken_budda.wav");
    if (attackMng) attackMng->circleRangeAtk(attackPower, getPosition(), kFieldDiameter, 0);
    ++skillCnt;
    filledCnt = 0;
    // The full rosary stays on the shuriken until the burst has faded.
    eng::Sprite* burst = effectMng ? effectMng->addEffectSprite("effect/rosary/rosary_skill_3.png", getPosition()) : nullptr;
    // Without a burst no callback will follow, so the texture is renewed right away.
    if (!burst) {
        renewTexture();
        return;
    }
    burst->setRotation(eng::Random::shared().floatRange(-5, 5));
    // The captured reference keeps the shuriken alive until the callback has run, since the burst
    // may outlast its other owners.
    burst->runAction(eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(0.8f), eng::ScaleTo::create(0.8f, 10)),
                                           eng::CallFunc::create([self = eng::RefPtr<RosaryShurikenWeapon>(this)] {
                                               // Reads the count as it is by then, so hits made
                                               // during the 0.8 s fade stay visible.
                                               self->renewTexture();
                                           }),
                                           eng::RemoveSelf::create()));
}

void RosaryShurikenWeapon::renewTexture() {
    spr->setTexture("texture/gamescene/effect/rosary/rosary_" + std::to_string(filledCnt) + ".png");
}

void RosaryShurikenWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("filledCnt");
    w.Int(filledCnt);
    w.Key("skillCnt");
    w.Int(skillCnt);
}
