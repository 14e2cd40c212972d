/*
 * Builds a brick in a fixed order, wears down its hit points and takes it apart at death. init()
 * settles the data first, then makes picture, label and body from it through hooks that a kind can
 * override. damaged() lowers hp but never kills: checkDie() only reports, and whoever asks must
 * call die(). The stay state dims the children and switches the body, while the slide into place
 * and the fade back in are left to the brick manager.
 */
#include "run/field/bricks/Brick.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "run/field/player/Arrow.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"

namespace {

constexpr float kLabelFontSize = 48;
constexpr uint8_t kStaySpriteOpacity = 25;
// Tags of the hit reaction, so that a hit restarts the reaction instead of stacking another.
constexpr int kHitPulseTag = 9831;
constexpr int kHitTintTag = 9832;

}  // namespace

Brick::Brick() = default;
Brick::~Brick() = default;

bool Brick::init(int newType, int newSkinType) {
    setType(newType);
    setSkinType(newSkinType);
    // typeInit() can change what dataInit() has reset, so both must run before the generate steps:
    // the label prints hp and the body takes its size from bodySize.
    dataInit();
    typeInit();
    generateSpr();
    generateLabel();
    generatePhyBody();
    setTag(kTagBrick);
    return true;
}

void Brick::dataInit() {
    hp = 100.0;
    isContactOn = true;
    isBoss = false;
    isIgnore = false;
    bodySize = {150, 150};
    stickedWeapons.clear();
    stickedArrows.clear();
    effectMng = GameDirector::getInstance()->getEffectMng();
    isCurseState = false;
}

void Brick::generateSpr() {
    spr = eng::Sprite::create("texture/gamescene/brick/box.png");
    addChild(spr);
}

void Brick::generatePhyBody() {
    attachBody(eng::PhysicsBody::createBox(bodySize, {1, 1, 0}));
}

void Brick::generateLabel() { createLabel(kLabelFontSize); }

void Brick::createLabel(float fontSize) {
    label = eng::Label::createWithTTF(StaticUtils::numCovertDotString(static_cast<long long>(hp)), UiStyle::font,
                                      fontSize);
    if (!label) return;
    label->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);
    addChild(label, kLabelZOrder);
}

void Brick::attachBody(eng::PhysicsBody* newBody) {
    if (!newBody) return;
    newBody->setGravityEnable(false);
    newBody->setDynamic(false);
    kBrickMasks.applyTo(newBody);
    setPhysicsBody(newBody);
    setBody(newBody);
}

void Brick::setBodyEnabled(bool enabled) {
    if (getBody()) getBody()->setEnabled(enabled);
}

void Brick::setHp(double value) {
    hp = value;
    renewLabel();
}

void Brick::renewLabel() {
    if (!label) return;
    // The cast cuts the fraction, so 7.9 shows as 7. A brick standing at 0.4 would show 0, hence
    // the "1".
    label->setString(hp < 1 ? "1" : StaticUtils::numCovertDotString(static_cast<long long>(hp)));
}

void Brick::damaged(float amount) {
    if (!isContactOn || isStay) return;
    if (isCurseState) amount *= 2;
    // A cursed brick with hp 5 hit for 3 takes 6 and ends at 0, not -1.
    hp = std::max(0.0, hp - static_cast<double>(amount));
    renewLabel();
    damagedAction(amount);
    if (effectMng) effectMng->quakeEffect(0.08f, 1);
}

void Brick::damagedAction(float) {
    if (label) {
        // The pulse reaches past the brick's sides when the number is long: drawn last among its
        // z-order (the bricks), the number is never half-covered by a neighbour.
        raiseAmongEqualZ();
        std::vector<eng::Action*> pulses;
        // Even steps grow to 1.4 and odd ones return to 1, so the eighth ends at normal size after
        // 8 * 0.02 = 0.16 s.
        for (int i = 0; i < 8; ++i) pulses.push_back(eng::ScaleTo::create(0.02f, i % 2 == 0 ? 1.4f : 1.0f));
        label->stopActionByTag(kHitPulseTag);
        // A pulse stopped midway leaves the label enlarged; the new one must start from 1.
        label->setScale(1);
        eng::Action* pulse = eng::Sequence::create(pulses);
        pulse->setTag(kHitPulseTag);
        label->runAction(pulse);
    }
    if (spr) {
        spr->stopActionByTag(kHitTintTag);
        // Ending at white clears whatever shade a stopped tint left behind.
        eng::Action* tint = eng::Sequence::create(eng::TintTo::create(0.08f, {180, 180, 180}),
                                                  eng::TintTo::create(0.08f, {255, 255, 255}));
        tint->setTag(kHitTintTag);
        spr->runAction(tint);
    }
}

bool Brick::checkDie() { return hp <= 0; }

void Brick::die() {
    // The body goes first, so that the dead brick takes no further contacts. The removal is
    // queued, not done here, because the brick is still needed to place its effect and let go of
    // its knives and arrows.
    setBodyEnabled(false);
    dieAction();
    runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::RemoveSelf::create()));
    unStickedAllWeapon();
    unStickedAllArrow();
    SoundManager::effectSound(isBoss ? "sound/ingame/boss_dead.wav" : "sound/ingame/broken_box.wav");
}

void Brick::dieAction() {
    // A boss skips the box effect and this quake, and keeps its picture until the removal queued
    // by die().
    if (isBoss) return;
    if (label) label->setVisible(false);
    if (spr) spr->setVisible(false);
    if (!effectMng) return;
    effectMng->brokenBoxEffect(type, skinType, getPosition());
    effectMng->quakeEffect(0.15f, 1.5f + eng::Random::shared().float01());
}

void Brick::changeStayState(bool stay) {
    setIsStay(stay);
    if (stay) {
        // The brick must stand at its place in play when this runs; the manager shrinks the
        // preview afterwards.
        originPos = getPosition();
        if (spr) spr->setOpacity(kStaySpriteOpacity);
        if (label) label->setOpacity(0);
        setBodyEnabled(false);
    } else {
        // Only the body comes back; the opacities set above stay until the manager's fade-in.
        setBodyEnabled(true);
    }
}

void Brick::addStickedWeapon(Weapon* weapon) { stickedWeapons.emplace_back(weapon); }

void Brick::removeStickedWeapon(Weapon* weapon) {
    auto found = std::find(stickedWeapons.begin(), stickedWeapons.end(), weapon);
    if (found != stickedWeapons.end()) stickedWeapons.erase(found);
}

void Brick::unStickedAllWeapon() {
    // The list is taken first: a knife let go may ask this brick to drop it again.
    std::vector<eng::RefPtr<Weapon>> weapons;
    weapons.swap(stickedWeapons);
    for (const eng::RefPtr<Weapon>& weapon : weapons) weapon->unStick();
}

void Brick::addStickedArrow(Arrow* arrow) { stickedArrows.emplace_back(arrow); }

void Brick::unStickedAllArrow() {
    std::vector<eng::RefPtr<Arrow>> arrows;
    arrows.swap(stickedArrows);
    for (const eng::RefPtr<Arrow>& arrow : arrows) arrow->unStick();
}

void Brick::onExit() {
    // A brick leaving the scene lets go of what it holds, so that no holder keeps another alive.
    stickedWeapons.clear();
    stickedArrows.clear();
    PhysicsNode::onExit();
}
