#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/StateDump.h"
#include "common/core/PhysicsNode.h"

class AttackManager;
class Brick;
class EffectManager;
class PlayerBar;
class WeaponBuff;
class WeaponStickCheckBody;
struct WeaponKind;

// A throwable weapon, knife or shuriken: a circle body that flies at its kind's constant speed, a
// sprite that spins, and a tip sensor. Shurikens damage a brick at every touch and ricochet; knives
// stick into a brick they meet point first, stay until it dies, fall at half speed and must be caught
// by the bar. Below the bar a weapon is lost for the rest of the run.
//
// The numbers of a kind come from its row of WeaponKindTable; a kind's class overrides only the hooks
// of its effect (runStickEffect, runBoundEffect, updateeeType, updateeeStickState, callContact, ...)
// and sets fields of its own in typeInit after the base's. Effects found during a contact are queued
// and run in the next update, outside the physics step.
//
// States: flying (no flag), stuck (isSticked), falling (isSticked and isFalling), out (isSticked and
// isOut); isCanBoreBrick while passing through a brick that takes no hits. The node never turns; the
// sprite and the sensor do.
class Weapon : public PhysicsNode {
public:
    // The angle (degrees from straight up) at which the bar sends a weapon off at its edge; in
    // proportion nearer its centre, more beyond the edge.
    static constexpr float kBarBoundAngle = 70;

    bool onContactBegin(eng::Node* other) override;
    bool onContactPreSolve(eng::Node* other) override;
    bool onContactPostSolve(eng::Node* other) override;
    bool onContactSeparate(eng::Node* other) override;

    virtual bool init(int type, int level);
    // Velocity movePower × factor along `dir` (a unit vector).
    virtual void rush(eng::Vec2 dir, float factor);
    // Once per frame while thrown and not out (WeaponManager).
    virtual void updateee(float dt);
    virtual void updateeeType(float dt) {}
    virtual void updateeeStickState(float dt) {}
    virtual void updateRot(float dt);
    virtual void updateCheckBodyPos(float dt);
    virtual void updateRunStickEffect(float dt);
    virtual void updateRunBoundEffect(float dt);
    virtual void speedSynchro();
    virtual void forcingRush();
    virtual bool checkStick(Brick* brick);
    virtual void stickWeapon(Brick* brick);
    virtual void addStickEffect(Brick* brick);
    virtual void runStickEffect(Brick* brick) {}
    virtual void actionStickWeapon(Brick* brick);
    // The brick it is stuck in died or let it go: it falls at half speed through everything.
    virtual void unStick();
    virtual void barBound(PlayerBar* bar);
    virtual void bigBarBound();
    virtual void reBound(PlayerBar* bar);
    virtual void addBoundEffect(Brick* brick);
    virtual void runBoundEffect(Brick* brick) {}
    // Lost below the bar: bodies off, lying where it fell.
    virtual void out();
    // Back in play from any state, flying along `dir` at full speed, with every body and mask of a
    // flying weapon (a weapon lost while falling had its collision off).
    virtual void revive(eng::Vec2 dir);
    virtual void changeSpinEffectState(bool on);
    virtual void setCanBoreState();
    virtual void boreBrick();
    virtual void callContact(int tag) {}
    virtual void dataInit();
    virtual void typeInit();
    virtual void genAfterSetting();
    virtual void generateSpr();
    virtual void generatePhyBody();
    virtual void generateCheckBody();
    virtual void generateSpinEffect() {}
    virtual void generateWeaponBuff();

    // What the kind adds to its record in the dump's weapons (a counter, a flag, a target).
    virtual void writeKindState(eng::StateDump::Writer& writer) const { (void)writer; }

    bool isKnife() const;
    const WeaponKind& kind() const;

    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    virtual int getMeaninglessBoundCnt() const { return meaninglessBoundCnt; }
    virtual void setMeaninglessBoundCnt(int value) { meaninglessBoundCnt = value; }
    virtual float getSprScale() const { return sprScale; }
    virtual void setSprScale(float value) { sprScale = value; }
    virtual float getAttackPower() const { return attackPower; }
    virtual float getOriginAttackPower() const { return originAttackPower; }
    virtual void setOriginAttackPower(float value) { originAttackPower = value; }
    virtual float getMovePower() const { return movePower; }
    virtual void setMovePower(float value) { movePower = value; }
    virtual float getSpinPower() const { return spinPower; }
    virtual void setSpinPower(float value) { spinPower = value; }
    virtual float getStickMovePosMin() const { return stickMovePosMin; }
    virtual void setStickMovePosMin(float value) { stickMovePosMin = value; }
    virtual float getStickMovePosMax() const { return stickMovePosMax; }
    virtual void setStickMovePosMax(float value) { stickMovePosMax = value; }
    virtual bool getIsSticked() const { return isSticked; }
    virtual void setIsSticked(bool value) { isSticked = value; }
    virtual bool getIsFalling() const { return isFalling; }
    virtual void setIsFalling(bool value) { isFalling = value; }
    virtual bool getIsOut() const { return isOut; }
    virtual void setIsOut(bool value) { isOut = value; }
    virtual bool getIsHaveSpinEffect() const { return isHaveSpinEffect; }
    virtual void setIsHaveSpinEffect(bool value) { isHaveSpinEffect = value; }
    virtual bool getIsCanBoreBrick() const { return isCanBoreBrick; }
    virtual void setIsCanBoreBrick(bool value) { isCanBoreBrick = value; }
    virtual eng::Size getBodySize() const { return bodySize; }
    virtual void setBodySize(eng::Size value) { bodySize = value; }
    virtual WeaponBuff* getWeaponBuff() const { return weaponBuff; }
    virtual void setWeaponBuff(WeaponBuff* value) { weaponBuff = value; }
    virtual eng::Sprite* getSpr() const { return spr; }
    virtual void setSpr(eng::Sprite* value) { spr = value; }
    WeaponStickCheckBody* getCheckBody() const { return checkBody; }
    EffectManager* getEffectMng() const { return effectMng; }
    AttackManager* getAttackMng() const { return attackMng; }
    eng::Vec2 getStickTargetPos() const { return stickTargetPos; }
    eng::Vec2 getMoveDir() const { return moveDir; }
    // Every contact callback of the weapon's body so far: a frame in which it did not change was
    // free of contacts (a bounce touches in two steps: the hit, then the push out of the overlap).
    long long getContactCnt() const { return contactCnt; }

    const char* className() const override { return "Weapon"; }

protected:
    Weapon();               // out of line, where Brick is complete
    ~Weapon() override;

    // Two-phase creation of any kind (the factory's).
    template <typename T>
    static T* createKind(int type, int level) {
        auto* weapon = new (std::nothrow) T();
        return finishCreate(weapon, weapon && weapon->init(type, level));
    }

    void setBodiesEnabled(bool enabled);
    // Back to the flying flags, masks and z-order; the drop marker goes.
    void catchBack();
    void showDropMark();
    void hideDropMark();
    void bounceAt(float angle);     // full speed along the compass angle; the spin effect shows

    int type = 0;
    int level = 0;
    int meaninglessBoundCnt = 0;
    float sprScale = 1;
    float attackPower = 0;
    float originAttackPower = 0;
    float movePower = 250;
    float spinPower = 2880;
    float stickMovePosMin = 20;
    float stickMovePosMax = 40;
    bool isSticked = false;
    bool isFalling = false;
    bool isOut = false;
    bool isHaveSpinEffect = false;
    bool isCanBoreBrick = false;
    eng::Size bodySize{80, 80};
    WeaponBuff* weaponBuff = nullptr;       // children of the weapon
    eng::Sprite* spr = nullptr;
    eng::Node* spinEffect = nullptr;
    eng::Sprite* dropMarkSpr = nullptr;
    eng::Vec2 stickTargetPos;
    eng::Vec2 moveDir;
    long long contactCnt = 0;
    WeaponStickCheckBody* checkBody = nullptr;
    EffectManager* effectMng = nullptr;
    AttackManager* attackMng = nullptr;
    // Bricks whose effect is still to run; held, so a brick removed meanwhile stays valid.
    std::vector<eng::RefPtr<Brick>> boundEffectBricks;
    std::vector<eng::RefPtr<Brick>> stickEffectBricks;
};
