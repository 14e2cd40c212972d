#pragma once
#include <vector>

#include "common/core/PhysicsNode.h"

class Brick;

// A knife's tip sensor: a child of the knife whose body sits at the tip and turns with the sprite.
// It pushes nothing and only keeps the bricks it overlaps, so that a knife sticks only when its body
// and its tip touch the same brick. Tag 984.
class WeaponStickCheckBody : public PhysicsNode {
public:
    // A box of `size`, or a circle of radius size.height / 2; autoreleased, nullptr on failure.
    static WeaponStickCheckBody* create(bool isCircle, eng::Size size);

    bool onContactBegin(eng::Node* other) override;
    bool onContactSeparate(eng::Node* other) override;

    virtual bool getIsContact() const { return isContact; }
    virtual void setIsContact(bool value) { isContact = value; }
    virtual float getPosDistance() const { return posDistance; }
    virtual void setPosDistance(float value) { posDistance = value; }
    virtual float getPosRot() const { return posRot; }
    virtual void setPosRot(float value) { posRot = value; }
    virtual eng::Vec2 getOriginPos() const { return originPos; }
    virtual void setOriginPos(eng::Vec2 value) { originPos = value; }
    virtual const std::vector<Brick*>& getTargetBrickVec() const { return targetBrickVec; }
    virtual void setTargetBrickVec(std::vector<Brick*> value) { targetBrickVec = std::move(value); }

    bool isTouching(const Brick* brick) const;
    // Turns the sensor so that its centre lies |originPos| out along compass `rotation` + posRot.
    void place(float rotation);

    const char* className() const override { return "WeaponStickCheckBody"; }

protected:
    WeaponStickCheckBody() = default;
    bool init(bool circle, eng::Size size);
    void generateBody();

    bool isContact = false;
    float posDistance = 0;
    float posRot = 0;
    eng::Vec2 originPos;
    bool isCircle = false;
    eng::Size checkSize;
    std::vector<Brick*> targetBrickVec;     // without repeats; a brick leaves it when it separates
};
