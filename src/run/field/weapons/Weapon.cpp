/*
 * Moves one thrown weapon through flying, sticking, falling, being caught and lying lost. The
 * contact callbacks change the state and queue brick effects; updateee, run each frame, plays
 * those effects and keeps spin, sensor and speed in step while the weapon flies. The state is held
 * in isSticked, isFalling and isOut together: a falling or lost weapon also counts as stuck, which
 * switches off its flight update and collision response. The table row of the weapon's type
 * supplies its speeds, sizes and masks.
 */
#include "run/field/weapons/Weapon.h"

#include <utility>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "run/field/bricks/Brick.h"
#include "run/field/bricks/BrickManager.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/WeaponBuff.h"
#include "run/field/weapons/WeaponKindTable.h"
#include "run/field/weapons/WeaponStickCheckBody.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr eng::PhysicsMaterial kWeaponMaterial{1, 1, 0};
constexpr int kFlyingZOrder = 4;
constexpr int kFallingZOrder = 7;       // in front of the bricks
constexpr float kFieldCentreX = 621;    // the shield spans the field: its centre and half-width
constexpr int kDropMarkTag = 4701;

// The power passive of the weapon's family (etc items 5 and 6) is owned.
bool hasPowerPassive(bool knife) {
    UserDataDirector* data = UserDataDirector::getInstance();
    EtcDataManager* etc = data ? data->getEtcDataManager() : nullptr;
    if (!etc) return false;
    return (knife ? etc->knifePowerPassive : etc->shurikenPowerPassive).getData() != 0;
}

}  // namespace

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

bool Weapon::isKnife() const { return !WeaponStaticUtils::isShurikenType(type); }

const WeaponKind& Weapon::kind() const { return WeaponKindTable::get(type); }

// Type and level come first, since the damage and the table row are looked up by them. The sensor
// is placed only after the check that it and the sprite exist.
bool Weapon::init(int weaponType, int weaponLevel) {
    if (!PhysicsNode::init()) return false;
    GameDirector* director = GameDirector::getInstance();
    effectMng = director->getEffectMng();
    attackMng = director->getAttackMng();
    setType(weaponType);
    setLevel(weaponLevel);
    dataInit();
    typeInit();
    generateSpr();
    generatePhyBody();
    generateCheckBody();
    generateSpinEffect();
    generateWeaponBuff();
    if (!spr || !getBody() || !checkBody || !weaponBuff) return false;
    updateCheckBodyPos(0);
    genAfterSetting();
    return true;
}

void Weapon::dataInit() {
    meaninglessBoundCnt = 0;
    sprScale = 1;
    attackPower = LevelDataUtil::getWeaponDamage(type, level);
    // A table damage of 100 becomes 130 with the passive. originAttackPower is taken afterwards,
    // so it includes the passive.
    if (hasPowerPassive(isKnife())) attackPower *= 1.3f;
    originAttackPower = attackPower;
    movePower = 250;
    spinPower = 2880;
    stickMovePosMin = 20;
    stickMovePosMax = 40;
    bodySize = {80, 80};
    isSticked = isFalling = isOut = isCanBoreBrick = isHaveSpinEffect = false;
    spinEffect = nullptr;
    dropMarkSpr = nullptr;
    moveDir = {};
    boundEffectBricks.clear();
    stickEffectBricks.clear();
}

void Weapon::typeInit() {
    const WeaponKind& row = kind();
    // These replace the defaults from dataInit, so typeInit has to run after it and before the
    // bodies are made.
    movePower = row.movePower;
    spinPower = row.spinPower;
    bodySize = row.bodySize;
    stickMovePosMin = row.stickMovePosMin;
    stickMovePosMax = row.stickMovePosMax;
}

void Weapon::genAfterSetting() { spr->setAnchorPoint(kind().sprAnchor); }

void Weapon::generateSpr() {
    spr = eng::Sprite::create(ResourceChannelUtil::getWeaponChannel(type));
    spr->setScale(sprScale);
    addChild(spr);
}

void Weapon::generatePhyBody() {
    // Only the height counts: a bodySize of 80 by 80 gives a radius of 40.
    eng::PhysicsBody* circle = eng::PhysicsBody::createCircle(bodySize.height / 2, kWeaponMaterial);
    if (!circle) return;
    circle->setGravityEnable(false);
    kind().flyingMasks.applyTo(circle);
    setPhysicsBody(circle);
    setBody(circle);
}

void Weapon::generateCheckBody() {
    const WeaponKind& row = kind();
    checkBody = WeaponStickCheckBody::create(row.isSensorCircle, row.sensorSize);
    if (!checkBody) return;
    checkBody->setPosDistance(0);
    checkBody->setPosRot(0);
    checkBody->setOriginPos(row.sensorOrigin);
    // A shuriken's sensor never joins play.
    checkBody->getBody()->setEnabled(row.isSensorActive);
    addChild(checkBody);
}

void Weapon::generateWeaponBuff() {
    weaponBuff = WeaponBuff::create();
    addChild(weaponBuff);
}

void Weapon::rush(eng::Vec2 dir, float factor) { applyForce(dir * (movePower * factor)); }

void Weapon::updateee(float dt) {
    if (isOut) return;
    // A falling weapon takes this branch too, so it neither spins nor has speedSynchro raise its
    // halved push to full speed. Queued stick effects still have to run here, because sticking is
    // what queued them.
    if (isSticked) {
        updateeeStickState(dt);
        updateRunStickEffect(dt);
        return;
    }
    // Kept from before the next collision, so boreBrick can send the weapon on the way it came,
    // not the way the bounce turned it.
    moveDir = body->getVelocity().normalized();
    updateeeType(dt);
    updateRot(dt);
    updateCheckBodyPos(dt);
    updateRunStickEffect(dt);
    updateRunBoundEffect(dt);
    speedSynchro();
}

// At 2880 degrees per second a frame of 1/60 s adds 48, so 350 becomes 398 and wraps to 38. One
// subtraction is enough while a frame's turn stays below 360.
void Weapon::updateRot(float dt) {
    float r = spr->getRotation() + dt * spinPower;
    if (r > 360) r -= 360;
    spr->setRotation(r);
    checkBody->setRotation(r);
}

void Weapon::updateCheckBodyPos(float) { checkBody->place(spr->getRotation()); }

void Weapon::updateRunStickEffect(float) {
    std::vector<eng::RefPtr<Brick>> pending;
    // The list is emptied before the effects run, so one that queues another brick adds to the
    // next round and does not disturb this loop. The references keep a brick alive even if it dies
    // in between.
    pending.swap(stickEffectBricks);
    for (const eng::RefPtr<Brick>& brick : pending) runStickEffect(brick.get());
}

void Weapon::updateRunBoundEffect(float) {
    std::vector<eng::RefPtr<Brick>> pending;
    pending.swap(boundEffectBricks);
    for (const eng::RefPtr<Brick>& brick : pending) runBoundEffect(brick.get());
}

// Bounces turn a weapon but never change its speed.
void Weapon::speedSynchro() {
    const eng::Vec2 v = body->getVelocity();
    // A zero velocity has no direction to scale. Otherwise only the length changes: with movePower
    // 250, (30, 40) becomes (150, 200).
    if (v.x == 0 && v.y == 0) return;
    body->setVelocity(v.normalized() * movePower);
}

// After more than four bounces off walls and bar in a row, every separation aims at a random brick.
void Weapon::forcingRush() {
    BrickManager* bricks = GameDirector::getInstance()->getBrickMng();
    if (!bricks) return;
    const std::vector<Brick*> now = bricks->getNowBrickVec();
    // An empty list must return here, since the index range below would otherwise run from 0 to
    // -1.
    if (now.empty()) return;
    Brick* target = now[eng::Random::shared().intRange(0, static_cast<int>(now.size()) - 1)];
    rush((target->getPosition() - getPosition()).normalized(), 1);
}

// The body and the tip touch the same brick: the knife met it point first.
bool Weapon::checkStick(Brick* brick) { return checkBody->getIsContact() && checkBody->isTouching(brick); }

void Weapon::stickWeapon(Brick* brick) {
    if (isSticked || isFalling) return;
    isSticked = true;
    body->setVelocity({});
    setBodiesEnabled(false);
    // With limits 20 and 40, a roll of 0.5 drives the knife 30 further along the way it points.
    const float depth = stickMovePosMin + eng::Random::shared().float01() * (stickMovePosMax - stickMovePosMin);
    // The separation that the disabled body brings moves the knife there.
    stickTargetPos = getPosition() + StaticUtils::getAngleVector(spr->getRotation()) * depth;
    changeSpinEffectState(false);
    brick->addStickedWeapon(this);
}

void Weapon::addStickEffect(Brick* brick) { stickEffectBricks.emplace_back(brick); }

void Weapon::addBoundEffect(Brick* brick) { boundEffectBricks.emplace_back(brick); }

void Weapon::actionStickWeapon(Brick*) {
    if (effectMng) effectMng->stickKnifeEffect(type, getPosition(), spr->getRotation());
}

// isSticked stays true beside isFalling, so the weapon drops through what it meets without
// bouncing. The sensor's contact is cleared so that the old touch cannot pass for a new
// point-first hit. The push is straight down at half strength.
void Weapon::unStick() {
    isSticked = true;
    isFalling = true;
    setBodiesEnabled(true);
    kLooseWeaponMasks.applyTo(body.get());
    checkBody->setIsContact(false);
    spr->setRotation(0);
    updateCheckBodyPos(0);
    rush(StaticUtils::getAngleVector(180), 0.5f);
    showDropMark();
    if (getParent()) getParent()->reorderChild(this, kFallingZOrder);
}

// The bounce angle grows with the distance from the bar's centre: on a bar 200 wide, a hit 50 to
// the right leaves at half of kBarBoundAngle, and one in the middle goes straight up. The parent's
// x is used when there is one, since the bar's own position is relative to it.
void Weapon::barBound(PlayerBar* bar) {
    const float playerX = bar->getParent() ? bar->getParent()->getPositionX() : bar->getPositionX();
    bounceAt(kBarBoundAngle * (getPositionX() - playerX) / (bar->getPhySize().width / 2));
}

// The same rule over the whole field: x 621 gives angle 0, and x 1242 the full kBarBoundAngle.
void Weapon::bigBarBound() { bounceAt(kBarBoundAngle * (getPositionX() - kFieldCentreX) / kFieldCentreX); }

void Weapon::bounceAt(float angle) {
    rush(StaticUtils::getAngleVector(angle), 1);
    changeSpinEffectState(true);
}

void Weapon::reBound(PlayerBar* bar) {
    catchBack();
    barBound(bar);
}

// Undoes unStick: clearing both flags lets updateee steer again, and the flying masks replace the
// loose ones.
void Weapon::catchBack() {
    isSticked = false;
    isFalling = false;
    kind().flyingMasks.applyTo(body.get());
    hideDropMark();
    if (getParent()) getParent()->reorderChild(this, kFlyingZOrder);
}

// isOut ends all updates, and isSticked keeps collisions unanswered until revive clears both.
void Weapon::out() {
    isFalling = false;
    isSticked = true;
    isOut = true;
    setBodiesEnabled(false);
    // A weapon lost while falling had its collision off; whatever brings it back finds it whole.
    kind().flyingMasks.applyTo(body.get());
    eng::Random& random = eng::Random::shared();
    setPositionY(getPositionY() - random.float01() * 5);
    // The roll gives an angle between 150 and 210 degrees.
    if (isKnife()) spr->setRotation(180 + (random.float01() * 60 - 30));     // lying point down
    changeSpinEffectState(false);
    weaponBuff->offFireBuff();
}

void Weapon::revive(eng::Vec2 dir) {
    isOut = false;
    isCanBoreBrick = false;
    catchBack();
    setBodiesEnabled(true);
    rush(dir, 1);
    changeSpinEffectState(true);
}

void Weapon::changeSpinEffectState(bool on) {
    if (isHaveSpinEffect && spinEffect) spinEffect->setVisible(on);
}

// The flag lets the collision callbacks go on even for a stuck weapon, and makes the coming
// separation call boreBrick.
void Weapon::setCanBoreState() {
    setBodiesEnabled(true);
    isCanBoreBrick = true;
}

// Out of a brick that took no hit: on along the way it came.
void Weapon::boreBrick() {
    if (!isCanBoreBrick) return;
    isCanBoreBrick = false;
    isSticked = false;
    isFalling = false;
    setBodiesEnabled(true);
    changeSpinEffectState(true);
    rush(moveDir, 1);
}

void Weapon::setBodiesEnabled(bool enabled) {
    body->setEnabled(enabled);
    // A sensor that the table marks inactive stays off, whatever happens to the main body.
    if (kind().isSensorActive) checkBody->getBody()->setEnabled(enabled);
}

void Weapon::showDropMark() {
    if (dropMarkSpr) return;
    dropMarkSpr = eng::Sprite::create("texture/gamescene/effect/dropweapon.png");
    const eng::Size size = spr->getContentSize();
    // In the sprite's own coordinates: with a height of 100 and an anchor y of 0.5 the mark sits
    // at 120, 20 above the top edge.
    dropMarkSpr->setPosition(size.width * 0.5f, size.height * spr->getAnchorPoint().y * 2 + 20);
    dropMarkSpr->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.5f, 200), eng::FadeIn::create(0.5f))));
    spr->addChild(dropMarkSpr, -1, kDropMarkTag);
}

void Weapon::hideDropMark() {
    if (!dropMarkSpr) return;
    dropMarkSpr->removeFromParent();
    // Cleared so that the next fall can create a new mark.
    dropMarkSpr = nullptr;
}

bool Weapon::onContactBegin(eng::Node* other) {
    ++contactCnt;
    weaponBuff->boundStart(other, attackPower);
    const int tag = other->getTag();
    if (tag == kTagBrick) {
        auto* brick = dynamic_cast<Brick*>(other);
        if (brick && !isFalling) {
            meaninglessBoundCnt = 0;
            // The buff was already told of this contact, so it is cancelled here, and the early
            // return skips boundEnd.
            if (brick->checkDie() || brick->getIsStay() || !brick->getIsContactOn()) {
                weaponBuff->boundCancel(other, attackPower);
                setCanBoreState();
                return true;
            }
            if (!isKnife()) {
                brick->damaged(attackPower);
                addBoundEffect(brick);
            } else if (checkStick(brick)) {
                stickWeapon(brick);
                addStickEffect(brick);
                actionStickWeapon(brick);
            } else {
                checkBody->setIsContact(false);     // flat side first: it bounces off unharmed
            }
            // When the brick is already dead, the weapon leaves its list and stops counting as
            // stuck, so the separation does not move it to stickTargetPos.
            if (brick->checkDie() && isSticked) {
                brick->removeStickedWeapon(this);
                isSticked = false;
            }
            SoundManager::effectSound("sound/ingame/hit.wav");
        }
    } else if (tag == kTagPlayerBar) {
        ++meaninglessBoundCnt;
        if (auto* bar = dynamic_cast<PlayerBar*>(other)) {
            if (isSticked || isFalling) {
                reBound(bar);
            } else {
                barBound(bar);
            }
        }
    } else if (tag == kTagWall) {
        ++meaninglessBoundCnt;
    } else if (tag == kTagThreeTimeBar) {
        // A falling weapon is caught by the shield as by the bar, not only turned.
        if (isSticked || isFalling) catchBack();
        bigBarBound();
    }
    updateCheckBodyPos(0);
    callContact(tag);
    weaponBuff->boundEnd(other, attackPower);
    return true;
}

bool Weapon::onContactPreSolve(eng::Node*) {
    ++contactCnt;
    // Covers stuck, falling and lost weapons alike; only one about to bore on is let through.
    if (isSticked && !isCanBoreBrick) return false;
    updateCheckBodyPos(0);
    return true;
}

// The bounce just solved keeps the speed at once, not only from the next update on: a weapon
// meeting two shapes in one step can come out of the solver a little faster.
bool Weapon::onContactPostSolve(eng::Node*) {
    ++contactCnt;
    if (isSticked && !isCanBoreBrick) return false;
    updateCheckBodyPos(0);
    speedSynchro();
    return true;
}

bool Weapon::onContactSeparate(eng::Node*) {
    ++contactCnt;
    if (isOut) return true;
    updateCheckBodyPos(0);
    if (isFalling) return true;
    // Must come before the stuck test: it clears isSticked, so a weapon that bores on is not
    // pulled to an old stickTargetPos.
    boreBrick();
    if (isSticked) {
        setPosition(stickTargetPos);
        return false;
    }
    // The count returns to 0 when a weapon that is not falling meets a brick, so this first acts
    // after the fifth wall or bar contact in a row.
    if (meaninglessBoundCnt > 4) forcingRush();
    return true;
}
