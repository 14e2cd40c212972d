/*
 * Effects that several weapon kinds can share: a fire blast at the weapon, a delayed lightning
 * strike on a brick, and a random pick of further bricks. Damage goes through the weapon's
 * AttackManager and pictures through its EffectManager, each checked for null. The strike and the
 * pick both rely on isBrickAlive, so a brick that is dying or off the field is neither struck nor
 * chosen.
 */
#include "run/field/weapons/WeaponSkillUtils.h"

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Animate.h"
#include "run/field/bricks/Brick.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"

namespace {

constexpr int kBoltZOrder = 11;
constexpr float kBoltGrowTime = 0.2f;   // the bolt reaches its target, then the strike lands
constexpr float kStrikeDiameter = 130;

}  // namespace

void WeaponSkillUtils::fireEffect(Weapon* weapon, float diameter, float scale) {
    const eng::Vec2 at = weapon->getPosition();
    // A diameter of 0 or less gives the picture and the sound without damage.
    if (diameter > 0) {
        if (AttackManager* attacks = weapon->getAttackMng()) attacks->circleRangeAtk(weapon->getAttackPower(), at, diameter, 0);
    }
    if (EffectManager* effects = weapon->getEffectMng()) {
        if (eng::Sprite* fire = effects->animationEffect("effect/weapon/fireshuri/", 6, 0.07f, at)) {
            fire->setRotation(eng::Random::shared().floatRange(0, 360));
            fire->setScale(scale);
        }
    }
    SoundManager::effectSound("sound/ingame/weapon_explosion.wav");
}

void WeaponSkillUtils::thunderEffect(Weapon* weapon, eng::Vec2 origin, Brick* target, float delay,
                                     const ThunderLook& look) {
    EffectManager* effects = weapon->getEffectMng();
    eng::Node* layer = effects ? effects->getTarget() : nullptr;
    if (!layer || !target) return;
    // The aim is fixed here: bolt, flash and damage all go to this point even if the brick moves
    // before the strike.
    const eng::Vec2 aim = target->getPosition();
    eng::Random& random = eng::Random::shared();

    eng::Sprite* bolt = eng::Sprite::create("texture/share/pixel.png");
    // Anchored at its lower end, the bolt stays fixed at the origin and grows towards the target
    // as its y scale rises from 0.
    bolt->setAnchorPoint({0.5f, 0});
    bolt->setPosition(origin);
    bolt->setRotation(StaticUtils::GetRotation(origin, aim));
    bolt->setColor(look.boltColor);
    bolt->setOpacity(0);
    bolt->setScale(6, 0);
    layer->addChild(bolt, kBoltZOrder);
    // For a target 200 units away the y scale grows to 50 while the width narrows from 6 to 2.
    bolt->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::FadeIn::create(kBoltGrowTime), eng::ScaleTo::create(kBoltGrowTime, 2, (aim - origin).length() / 4)),
        eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));

    const std::string folder = look.folder;
    eng::Sprite* strike = effects->addEffectSprite(folder + "0.png", aim);
    if (!strike) return;
    strike->setScale(random.floatRange(0.35f, 0.65f));
    strike->setRotation(random.floatRange(0, 360));
    strike->setOpacity(0);
    // Held: the strike lands later, whatever happened to the weapon or the brick meanwhile.
    eng::RefPtr<Weapon> striker(weapon);
    eng::RefPtr<Brick> struck(target);
    eng::Sprite* shown = strike;
    strike->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay + kBoltGrowTime),
        eng::CallFunc::create([striker, struck, aim, shown] {
            shown->setOpacity(255);
            // The flash shows in any case, but a brick that died during the wait causes no damage.
            // The attack power is read now, not when the bolt was launched.
            if (!isBrickAlive(struck.get())) return;
            AttackManager* attacks = striker->getAttackMng();
            if (attacks) attacks->circleRangeAtk(striker->getAttackPower(), aim, kStrikeDiameter, 0);
        }),
        eng::Animate::create(EffectManager::framePaths(folder, 6), 0.06f),
        eng::RemoveSelf::create()));
    SoundManager::effectSound("sound/ingame/weapon_electronic.wav");
}

// Draws without repeats and returns fewer than count when bricks run short: with five live bricks,
// one of them excepted, a count of 6 yields four. The pointers are not held, so a caller that
// keeps them for later must hold them itself.
std::vector<Brick*> WeaponSkillUtils::pickOtherBricks(const Brick* except, int count) {
    std::vector<Brick*> chosen;
    BrickManager* bricks = GameDirector::getInstance()->getBrickMng();
    if (!bricks) return chosen;
    std::vector<Brick*> candidates;
    for (Brick* brick : bricks->getNowBrickVec())
        if (brick != except && isBrickAlive(brick)) candidates.push_back(brick);
    eng::Random& random = eng::Random::shared();
    while (static_cast<int>(chosen.size()) < count && !candidates.empty()) {
        const int index = random.intRange(0, static_cast<int>(candidates.size()) - 1);
        chosen.push_back(candidates[static_cast<size_t>(index)]);
        // Removing the drawn brick prevents a second pick and lets the loop end once no candidate
        // is left.
        candidates.erase(candidates.begin() + index);
    }
    return chosen;
}

bool WeaponSkillUtils::isBrickAlive(Brick* brick) {
    // The parent test matters for held bricks: a RefPtr keeps the object valid after it has left
    // the scene, yet it must no longer count as a target.
    return brick && brick->getParent() && !brick->getIsIgnore() && !brick->checkDie();
}
