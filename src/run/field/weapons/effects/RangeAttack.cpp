/*
 * Turns an AttackInfo into a weightless physics body at the given place and damages bricks from
 * the contact callback. A timer set in init takes the node out of its layer, so whoever created it
 * has nothing to clean up.
 */
#include "run/field/weapons/effects/RangeAttack.h"

#include "engine/physics/PhysicsBody.h"
#include "run/field/bricks/Brick.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"

RangeAttack* RangeAttack::create(std::unique_ptr<AttackInfo> info) {
    auto* attack = new (std::nothrow) RangeAttack();
    return finishCreate(attack, attack && attack->init(std::move(info)));
}

bool RangeAttack::init(std::unique_ptr<AttackInfo> newInfo) {
    if (!newInfo) return false;
    info = std::move(newInfo);
    setTag(kTagRangeAttack);

    constexpr eng::PhysicsMaterial kMaterial{1, 1, 0};
    // For a circle the size holds the diameter, hence the half: a size of 120 gives a radius of
    // 60.
    eng::PhysicsBody* shape = info->shape == AttackInfo::kCircle
                                  ? eng::PhysicsBody::createCircle(info->size.height / 2, kMaterial)
                                  : eng::PhysicsBody::createBox(info->size, kMaterial);
    if (!shape) return false;
    shape->setGravityEnable(false);
    shape->setDynamic(true);
    kRangeAttackMasks.applyTo(shape);
    setPhysicsBody(shape);
    setBody(shape);

    // A timer, not an action: it fires in a later frame at the earliest, so even a lifetime of 0
    // gives the attack one physics step.
    scheduleOnce([this](float) { removeFromParent(); }, info->lifetime, "RangeAttackEnd");
    setPosition(info->position);
    return true;
}

bool RangeAttack::onContactBegin(eng::Node* other) {
    if (other && other->getTag() == kTagBrick) {
        auto* brick = dynamic_cast<Brick*>(other);
        // A brick that is already dying is passed over, so overlapping attacks do not damage it
        // again.
        if (brick && !brick->checkDie()) brick->damaged(info->damage);
    }
    return true;
}
