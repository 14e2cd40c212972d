/*
 * Draws a stretched beam picture outwards from the knife's tip and sends a series of box attacks
 * along the same line. The place, size and angle are worked out once when the knife sticks, so
 * every tick hits the same area even if the knife moves later. The repeats run as an action on the
 * beam sprite, so they stop if that sprite is removed early.
 */
#include "run/field/weapons/knives/BeamKnifeWeapon.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/RefPtr.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "run/field/weapons/effects/RangeAttack.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"

namespace {

constexpr float kBeamStretch = 5;       // the picture's length on the field
constexpr float kHitMargin = 1.1f;
constexpr int kTickCnt = 10;
constexpr float kTickInterval = 0.1f;
constexpr float kFlicker = 0.02f;

}  // namespace

void BeamKnifeWeapon::runStickEffect(Brick*) { runBeamEffect(); }

void BeamKnifeWeapon::runBeamEffect() {
    SoundManager::effectSound("sound/ingame/knife_lazer.wav");
    if (!effectMng) return;
    const float rotation = spr->getRotation();
    eng::Sprite* beam = effectMng->addEffectSprite("effect/weapon/beam/beam.png", getPosition());
    if (!beam) return;
    const eng::Size picture = beam->getContentSize();
    const float length = picture.height * kBeamStretch;
    // From the tip outwards.
    const eng::Vec2 centre = getPosition() + StaticUtils::getAngleVector(rotation) * (spr->getContentSize().height / 2 + length / 2);
    beam->setScaleY(kBeamStretch);
    beam->setRotation(rotation);
    beam->setOpacity(0);
    beam->setPosition(centre);

    std::vector<eng::Action*> flicker{eng::FadeIn::create(kFlicker)};
    // Each dip to a dimmer value is followed by a return to full, and the dips get shallower. With
    // the first fade in this takes 0.18 s; the hold and the fade out bring the whole to 0.98 s,
    // just past the last tick at 0.9 s.
    for (uint8_t dim : {51, 102, 153, 204}) {
        flicker.push_back(eng::FadeTo::create(kFlicker, dim));
        flicker.push_back(eng::FadeIn::create(kFlicker));
    }
    flicker.push_back(eng::DelayTime::create(0.3f));
    flicker.push_back(eng::FadeOut::create(0.5f));
    flicker.push_back(eng::RemoveSelf::create());
    beam->runAction(eng::Sequence::create(flicker));

    // The first tick at once, nine more 0.1 s apart; the beam's picture lives longer than its ticks.
    const eng::Size hitBox{picture.width * kHitMargin, length * kHitMargin};
    beamTick(centre, hitBox, rotation);
    // The beam belongs to the layer and not to the knife, so the callback holds a reference that
    // keeps the knife alive until the ticks are over.
    eng::RefPtr<BeamKnifeWeapon> self(this);
    beam->runAction(eng::Repeat::create(
        eng::Sequence::create(eng::DelayTime::create(kTickInterval),
                              eng::CallFunc::create([self, centre, hitBox, rotation] { self->beamTick(centre, hitBox, rotation); })),
        kTickCnt - 1));
}

// Once play has ended no attack is made: the tick does nothing.
void BeamKnifeWeapon::beamTick(eng::Vec2 centre, eng::Size hitBox, float rotation) {
    // Each tick makes a new attack with a lifetime of 0, so a brick that stays in the beam is hit
    // again by every tick, with the attack power of that moment.
    RangeAttack* attack = attackMng ? attackMng->boxRangeAtk(attackPower, centre, hitBox, 0) : nullptr;
    if (!attack) return;
    attack->setRotation(rotation);
    ++beamTickCnt;
}

void BeamKnifeWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("beamTickCnt");
    w.Int(beamTickCnt);
}
