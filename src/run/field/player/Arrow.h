#pragma once
#include "engine/nodes/Sprite.h"
#include "common/core/PhysicsNode.h"

class Brick;

// An arrow shot from the bar: flies straight, passes through everything, sticks into the first brick
// it touches, damages it once and stays buried until the brick dies; then it falls away and is
// cleaned up by the player manager. Tag 985.
class Arrow : public PhysicsNode {
public:
    static Arrow* create();     // autoreleased; nullptr on failure

    bool onContactBegin(eng::Node* other) override;
    bool onContactSeparate(eng::Node* other) override;

    // Velocity speed × factor along `dir` (a unit vector).
    void rush(eng::Vec2 dir, float factor);
    void sticked(Brick* brick);
    // The brick died: the picture is thrown off and the arrow is ready to be removed 1.2 s later.
    void unStick();

    virtual eng::Size getBodySize() const { return bodySize; }
    virtual void setBodySize(eng::Size value) { bodySize = value; }
    virtual bool getIsSticked() const { return isSticked; }
    virtual void setIsSticked(bool value) { isSticked = value; }
    virtual bool getIsClean() const { return isClean; }
    virtual void setIsClean(bool value) { isClean = value; }
    virtual float getDamagePower() const { return damagePower; }
    virtual void setDamagePower(float value) { damagePower = value; }
    eng::Vec2 getStuckPos() const { return stuckPos; }
    float getSpeed() const { return speed; }
    eng::Sprite* getSpr() const { return spr; }

    const char* className() const override { return "Arrow"; }

protected:
    Arrow() = default;
    bool init() override;
    void dataInit();
    virtual void typeInit() {}
    virtual void generateSpr();
    virtual void generatePhyBody();
    // A box of `size` `offset` ahead of the node, where the tip is.
    void attachBody(eng::Size size, eng::Vec2 offset);

    eng::Sprite* spr = nullptr;
    eng::Size bodySize;             // never set: arrows leave from the muzzle itself
    bool isSticked = false;
    bool isClean = false;
    float damagePower = 1;
    eng::Vec2 stuckPos;
    float speed = 300;
    float minStickDepth = 40;
    float maxStickDepth = 100;
};
