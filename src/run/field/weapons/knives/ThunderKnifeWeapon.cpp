/*
 * Hits the stuck brick, then sends delayed strikes from the tip to other bricks. The delay built
 * up over the targets also becomes the time the zeus picture is held, so the picture spans the
 * whole series. strikeCnt rises as strikes are queued, not as they land, and goes into the state
 * dump.
 */
#include "run/field/weapons/knives/ThunderKnifeWeapon.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "run/field/bricks/Brick.h"
#include "run/field/weapons/WeaponSkillUtils.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr WeaponSkillUtils::ThunderLook kLook{{255, 255, 0}, "effect/thunderknife/"};
constexpr float kStrikeInterval = 0.2f;
constexpr float kZeusScale = 0.65f;

}  // namespace

void ThunderKnifeWeapon::runStickEffect(Brick* brick) {
    brick->damaged(attackPower);
    const std::vector<Brick*> targets = WeaponSkillUtils::pickOtherBricks(brick, maxTargetCnt);
    // With no other brick to strike, the direct hit stands alone, without picture or second sound.
    if (targets.empty()) return;
    const eng::Vec2 tip = tipPos();
    float delay = 0;
    for (Brick* target : targets) {
        WeaponSkillUtils::thunderEffect(this, tip, target, delay, kLook);
        ++strikeCnt;
        // Three targets get delays of 0, 0.2 and 0.4, and spawnZeus receives 0.6, one step past
        // the last strike.
        delay += kStrikeInterval;
    }
    spawnZeus(tip, delay);
}

void ThunderKnifeWeapon::spawnZeus(eng::Vec2 position, float duration) {
    eng::Sprite* zeus = effectMng ? effectMng->addEffectSprite("effect/thunderknife/zeus.png", position) : nullptr;
    if (!zeus) return;
    zeus->setScale(kZeusScale);
    // Starts invisible so that the fade-in has something to raise.
    zeus->setOpacity(0);
    zeus->runAction(eng::Sequence::create(eng::FadeIn::create(0.05f), eng::DelayTime::create(duration),
                                          eng::FadeOut::create(0.05f), eng::RemoveSelf::create()));
    SoundManager::effectSound("sound/ingame/knife_jesus.wav");
}

void ThunderKnifeWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("strikeCnt");
    w.Int(strikeCnt);
}
