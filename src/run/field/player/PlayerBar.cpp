/*
 * Assembles the bar from sprites and one static box body. init stores the size, makes the
 * pictures, then the body, and succeeds only if a body exists. The add methods run afterwards and
 * place their pieces relative to the bar and muzzle sprites made by init, so they cannot be called
 * on a bar that was not initialised. Only the body and the glows use the requested size; the bar
 * picture keeps its own.
 */
#include "run/field/player/PlayerBar.h"

#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "run/field/player/ThreeTimeBar.h"

namespace {

constexpr eng::PhysicsMaterial kBarMaterial{1, 1, 0};
constexpr float kMuzzleY = -20;

eng::Sprite* picture(const std::string& name) { return eng::Sprite::create("texture/gamescene/" + name); }

}  // namespace

PlayerBar* PlayerBar::create(eng::Size size) {
    auto* bar = new (std::nothrow) PlayerBar();
    return finishCreate(bar, bar && bar->init(size));
}

bool PlayerBar::init(eng::Size size) {
    if (!PhysicsNode::init()) return false;
    phySize = size;
    generateSpr();
    generatePhyBody();
    setTag(kTagPlayerBar);
    return getBody() != nullptr;
}

void PlayerBar::generateSpr() {
    barSpr = picture("player/bar.png");
    barSpr->setAnchorPoint({0.5f, 1});
    // The anchor is the top edge, so the top of the picture sits at y = 50 / 2 = 25 whatever the
    // picture's height.
    barSpr->setPosition(0, kStandardHeight / 2);
    addChild(barSpr);
    muzzleSpr = picture("player/arrowmuzzle.png");
    muzzleSpr->setPosition(0, kMuzzleY);
    addChild(muzzleSpr);
}

void PlayerBar::generatePhyBody() {
    eng::PhysicsBody* box = eng::PhysicsBody::createBox(phySize, kBarMaterial);
    // Without a box nothing is attached, and init reports the failure through its getBody test.
    if (!box) return;
    box->setGravityEnable(false);
    box->setDynamic(false);
    kPlayerBarMasks.applyTo(box);
    setPhysicsBody(box);
    setBody(box);
}

void PlayerBar::addBar() {
    // The pieces meet the bar picture at its upper corners: the left one hangs from its own top
    // right corner, the right one from its top left.
    const eng::Vec2 at = barSpr->getPosition();
    const float halfWidth = barSpr->getContentSize().width / 2;
    leftLongBarSpr = picture("player/leftlongbar.png");
    leftLongBarSpr->setAnchorPoint({1, 1});
    leftLongBarSpr->setPosition(at.x - halfWidth, at.y);
    addChild(leftLongBarSpr);
    rightLongBarSpr = picture("player/rightlongbar.png");
    rightLongBarSpr->setAnchorPoint({0, 1});
    rightLongBarSpr->setPosition(at.x + halfWidth, at.y);
    addChild(rightLongBarSpr);
}

void PlayerBar::addTripleArrow() {
    leftMuzzleSpr = picture("player/addmuzzle.png");
    // The same offset is used by PlayerManager::shootArrow, so the side arrows stay in line with
    // these muzzles.
    leftMuzzleSpr->setPosition(-kSideMuzzleX, muzzleSpr->getPositionY());
    addChild(leftMuzzleSpr);
    rightMuzzleSpr = picture("player/addmuzzle.png");
    rightMuzzleSpr->setPosition(kSideMuzzleX, muzzleSpr->getPositionY());
    addChild(rightMuzzleSpr);
}

// Only the texture changes, so the muzzle keeps its place and the side muzzles can still read its
// y.
void PlayerBar::addBigArrow() { muzzleSpr->setTexture("texture/gamescene/player/bigarrowmuzzle.png"); }

eng::Sprite* PlayerBar::addPowerGlow(const std::string& name, float blinkDelay) {
    eng::Sprite* glow = picture(name);
    // The picture carries a 25-unit soft edge on each side; the glow's core spans the bar.
    const float core = glow->getContentSize().width - 50;
    // A 350-wide picture has a core of 300, so a 900-wide bar scales it by 3. A picture of 50 or
    // less keeps its scale, which avoids a zero or negative divisor.
    if (core > 0) glow->setScaleX(phySize.width / core);
    glow->setPosition(0, 40);
    addChild(glow, -1);
    // One blink takes 0.2 s, so a delay of 0.1 s puts a glow half a cycle behind. The captured
    // pointer is used only by actions running on the glow itself or before this method returns.
    auto blink = [glow] {
        glow->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.1f, 102), eng::FadeTo::create(0.1f, 255))));
    };
    if (blinkDelay <= 0) {
        blink();
    } else {
        glow->runAction(eng::Sequence::create(eng::DelayTime::create(blinkDelay), eng::CallFunc::create(blink)));
    }
    return glow;
}

void PlayerBar::addShurikenPowerBuff() { addPowerGlow("player/buffeffect_shuriken.png", 0); }

// Started a blink later, so that with both passives the two glows alternate.
void PlayerBar::addKnifePowerBuff() { addPowerGlow("player/buffeffect_knife.png", 0.1f); }

void PlayerBar::addThreeTimeBar() {
    // The long pieces are null unless addBar has run. The muzzles are not in the list and stay
    // visible.
    for (eng::Sprite* piece : {barSpr, leftLongBarSpr, rightLongBarSpr}) {
        if (!piece) continue;
        piece->setOpacity(0);
        piece->runAction(eng::Sequence::create(eng::DelayTime::create(ThreeTimeBar::kLifeTime), eng::FadeIn::create(0.3f)));
    }
}
