/*
 * Lights, shows and spends a weapon's fire buff. boundStart saves the attack power and doubles it
 * when a lit weapon meets a brick; boundEnd or boundCancel must close that contact before the next
 * start, which would otherwise save the doubled value.
 */
#include "run/field/weapons/WeaponBuff.h"

#include <new>
#include <string>
#include <vector>

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Animate.h"
#include "common/core/NodeTags.h"

WeaponBuff* WeaponBuff::create() {
    auto* buff = new (std::nothrow) WeaponBuff();
    return finishCreate(buff, buff && buff->init());
}

void WeaponBuff::onFireBuff() {
    if (isFireOn) return;
    isFireOn = true;
    fireSpr = eng::Sprite::create("texture/gamescene/effect/firebuff/firebuff_1.png");
    fireSpr->setScale(0.75f);
    addChild(fireSpr);
    std::vector<std::string> frames;
    for (int n = 0; n < 5; ++n) frames.push_back("texture/gamescene/effect/firebuff/firebuff_" + std::to_string(n) + ".png");
    fireSpr->runAction(eng::RepeatForever::create(eng::Animate::create(frames, 0.1f)));
}

void WeaponBuff::offFireBuff() {
    if (!isFireOn) return;
    // The flag drops at once while the old flame fades on its own, so the buff can be lit again
    // with a new sprite.
    isFireOn = false;
    if (fireSpr) fireSpr->runAction(eng::Sequence::create(eng::FadeOut::create(0.05f), eng::RemoveSelf::create()));
    fireSpr = nullptr;
}

void WeaponBuff::boundStart(eng::Node* other, float& attackPower) {
    if (!isFireOn || other->getTag() != kTagBrick) return;
    savedAttackPower = attackPower;
    attackPower = savedAttackPower * 2;
}

void WeaponBuff::boundEnd(eng::Node* other, float& attackPower) {
    if (!isFireOn || other->getTag() != kTagBrick) return;
    // Subtracting keeps any change made during the contact: 10 doubles to 20, a gain of 3 makes
    // 23, and 13 remains.
    attackPower -= savedAttackPower;
    offFireBuff();
}

void WeaponBuff::boundCancel(eng::Node* other, float& attackPower) {
    if (!isFireOn || other->getTag() != kTagBrick) return;
    attackPower = savedAttackPower;
}
