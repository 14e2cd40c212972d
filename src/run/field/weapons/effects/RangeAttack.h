#pragma once
#include <memory>

#include "common/core/PhysicsNode.h"
#include "run/field/weapons/effects/AttackInfo.h"

// A short-lived sensor that damages every live brick it first touches, once per brick, and pushes
// nothing. It removes itself when its lifetime is over.
class RangeAttack : public PhysicsNode {
public:
    // Autoreleased; null for an attack whose body cannot exist (a size of 0 or less).
    static RangeAttack* create(std::unique_ptr<AttackInfo> info);

    bool onContactBegin(eng::Node* other) override;

    const char* className() const override { return "RangeAttack"; }

    virtual const AttackInfo* getInfo() const { return info.get(); }
    virtual void setInfo(std::unique_ptr<AttackInfo> value) { info = std::move(value); }

protected:
    RangeAttack() = default;
    bool init(std::unique_ptr<AttackInfo> newInfo);

private:
    std::unique_ptr<AttackInfo> info;
};
