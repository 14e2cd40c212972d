/*
 * Picks a random weapon that is out of play, moves it to a fixed place and then calls its revive.
 * The flight is a tagged action on the lost weapon itself, and that tag is how this knife and
 * others like it see that the weapon is taken. A cross picture flashes on both the knife and the
 * chosen weapon meanwhile.
 */
#include "run/field/weapons/knives/CrossKnifeWeapon.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/WeaponManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/StaticUtils.h"

namespace {

constexpr eng::Vec2 kRevivePlace{621, 460};     // above the bar's middle, from where it drops onto it
constexpr float kReviveTime = 1;

}  // namespace

void CrossKnifeWeapon::runStickEffect(Brick*) { runCrossEffect(); }

// One lost weapon, not already coming back, is carried above the bar and dropped onto it.
void CrossKnifeWeapon::runCrossEffect() {
    WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng();
    if (!weapons) return;
    std::vector<Weapon*> candidates;
    for (const UserWeapon& record : weapons->getUserWeaponVec()) {
        Weapon* weapon = record.weapon;
        // The flight lasts 1 s and the weapon may still count as out during it, so the tag check
        // stops a second knife from choosing it too.
        if (weapon && weapon->getIsOut() && !weapon->getActionByTag(kReviveActionTag)) candidates.push_back(weapon);
    }
    if (candidates.empty()) return;
    // Both ends of the range can be drawn, so three candidates give an index from 0 to 2.
    Weapon* lost = candidates[static_cast<size_t>(eng::Random::shared().intRange(0, static_cast<int>(candidates.size()) - 1))];
    lost->setRotation(0);
    // With its body switched off, the weapon touches nothing on its way.
    lost->getBody()->setEnabled(false);
    // The callback shares ownership of the weapon, so it still exists when revive is called at the
    // end of the flight.
    eng::RefPtr<Weapon> held(lost);
    eng::Action* revive = eng::Sequence::create(
        eng::MoveTo::create(kReviveTime, kRevivePlace),
        eng::CallFunc::create([held] { held->revive(StaticUtils::getAngleVector(180)); }));
    revive->setTag(kReviveActionTag);
    lost->runAction(revive);
    ++reviveCnt;
    showCross(this);
    showCross(lost);
}

void CrossKnifeWeapon::showCross(eng::Node* on) {
    eng::Sprite* cross = eng::Sprite::create("texture/gamescene/effect/cross/cross_effect_1.png");
    if (!cross) return;
    cross->setOpacity(0);
    on->addChild(cross, EffectManager::kEffectZOrder);
    // The pulse never ends by itself; the second action fades the cross in and out over 1 s, as
    // long as the flight, and its removal stops the pulse as well.
    cross->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1))));
    cross->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(0.6f),
                                           eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
}

void CrossKnifeWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("reviveCnt");
    w.Int(reviveCnt);
}
