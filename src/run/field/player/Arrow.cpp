/*
 * Carries an arrow from its shot to its removal. rush sets it flying, and the first contact with a
 * brick calls sticked, which stops it, deals the damage, picks its resting place and registers it
 * with the brick. The move to that place waits for the separation callback. unStick later starts
 * the effect and, after a delay, raises the flag that marks the arrow as ready for removal.
 */
#include "run/field/player/Arrow.h"

#include <new>

#include "engine/base/Random.h"
#include "run/field/bricks/Brick.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/StaticUtils.h"

namespace {
constexpr float kCleanDelay = 1.2f;     // the fragment effect of the picture takes this long
}

Arrow* Arrow::create() {
    auto* arrow = new (std::nothrow) Arrow();
    return finishCreate(arrow, arrow && arrow->init());
}

bool Arrow::init() {
    if (!PhysicsNode::init()) return false;
    // The defaults go in before typeInit, so that a subclass can change them there, and before the
    // picture and body are made.
    dataInit();
    typeInit();
    generateSpr();
    generatePhyBody();
    setTag(kTagArrow);
    // Without a picture or a body init fails, and create gives no arrow.
    return spr && getBody();
}

void Arrow::dataInit() {
    damagePower = 1;
    speed = 300;
    isSticked = false;
    isClean = false;
    minStickDepth = 40;
    maxStickDepth = 100;
}

void Arrow::generateSpr() {
    spr = eng::Sprite::create("texture/gamescene/arrow/normal.png");
    addChild(spr);
}

void Arrow::generatePhyBody() { attachBody({20, 13}, {0, 55}); }

void Arrow::attachBody(eng::Size size, eng::Vec2 offset) {
    eng::PhysicsBody* box = eng::PhysicsBody::createBox(size, eng::PhysicsMaterial{1, 1, 0}, offset);
    if (!box) return;
    // Gravity would bend the straight flight.
    box->setGravityEnable(false);
    kArrowMasks.applyTo(box);
    setPhysicsBody(box);
    setBody(box);
}

void Arrow::rush(eng::Vec2 dir, float factor) { applyForce(dir * (speed * factor)); }

bool Arrow::onContactBegin(eng::Node* other) {
    if (other->getTag() == kTagBrick) {
        if (auto* brick = dynamic_cast<Brick*>(other)) sticked(brick);
    }
    return true;
}

bool Arrow::onContactSeparate(eng::Node*) {
    // An arrow that has not stuck keeps its own position when it leaves something it passed
    // through.
    if (isSticked) setPosition(stuckPos);
    return true;
}

void Arrow::sticked(Brick* brick) {
    // An arrow can touch two bricks at once; the first contact wins, so the damage is dealt once
    // and a single brick holds it.
    if (isSticked) return;
    isSticked = true;
    body->setVelocity({});
    body->setEnabled(false);
    brick->damaged(damagePower);
    // Random between the two limits: a draw of 0.5 gives 40 + 0.5 * 60 = 70.
    const float depth = minStickDepth + eng::Random::shared().float01() * (maxStickDepth - minStickDepth);
    // Buried deeper along its flight line; the separation the disabled body brings puts it there.
    stuckPos = getPosition() + StaticUtils::getAngleVector(getRotation()) * depth;
    brick->addStickedArrow(this);
}

void Arrow::unStick() {
    // The flag waits because the effect works on this arrow's own picture, which would go with the
    // node.
    scheduleOnce([this](float) { isClean = true; }, kCleanDelay, "arrowclean");
    if (EffectManager* effects = GameDirector::getInstance()->getEffectMng()) effects->unStickArrowEffect(spr);
}
