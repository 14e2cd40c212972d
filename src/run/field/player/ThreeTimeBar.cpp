/*
 * Builds a shield that runs on two timers started together in init: one on the sprite for the
 * final blinking, one on the node for its removal. Both are derived from kLifeTime.
 */
#include "run/field/player/ThreeTimeBar.h"

#include <new>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "common/platform/SoundManager.h"

ThreeTimeBar* ThreeTimeBar::create() {
    auto* bar = new (std::nothrow) ThreeTimeBar();
    return finishCreate(bar, bar && bar->init());
}

bool ThreeTimeBar::init() {
    if (!PhysicsNode::init()) return false;
    spr = eng::Sprite::create("texture/gamescene/player/longbar.png");
    spr->setAnchorPoint({0.5f, 1});
    spr->setPosition(0, 25);
    addChild(spr);
    // Waits 7 - 1 = 6 s, then five fades of 0.2 s fill the last second and end at opacity 0.
    spr->runAction(eng::Sequence::create(
        eng::DelayTime::create(kLifeTime - 1), eng::FadeTo::create(0.2f, 76), eng::FadeTo::create(0.2f, 255),
        eng::FadeTo::create(0.2f, 76), eng::FadeTo::create(0.2f, 255), eng::FadeTo::create(0.2f, 0)));

    // The body takes the picture's size, so changing the picture also changes what weapons hit.
    const eng::Size size = spr->getContentSize();
    eng::PhysicsBody* box = eng::PhysicsBody::createBox(
        {size.width * spr->getScaleX(), size.height * spr->getScaleY()}, eng::PhysicsMaterial{1, 1, 0});
    if (!box) return false;     // no picture, no shield
    box->setGravityEnable(false);
    box->setDynamic(false);
    kThreeTimeBarMasks.applyTo(box);
    setPhysicsBody(box);
    setBody(box);

    // PlayerBar::addThreeTimeBar waits the same kLifeTime, so the bar's picture fades in as the
    // shield goes.
    runAction(eng::Sequence::create(eng::DelayTime::create(kLifeTime), eng::RemoveSelf::create()));
    setTag(kTagThreeTimeBar);
    SoundManager::effectSound("sound/ingame/buff_shield.wav");
    return true;
}
