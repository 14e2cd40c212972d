/*
 * Builds a physics body, keeps a list of the bricks that it overlaps and moves that body out to
 * the end of an arm. Contact callbacks add and remove list entries, and isTouching answers from
 * the list. The isContact flag is separate: it follows the latest contact event alone.
 */
#include "run/field/weapons/WeaponStickCheckBody.h"

#include <algorithm>
#include <new>

#include "run/field/bricks/Brick.h"
#include "common/core/BodyMasks.h"
#include "common/core/NodeTags.h"

WeaponStickCheckBody* WeaponStickCheckBody::create(bool isCircle, eng::Size size) {
    auto* sensor = new (std::nothrow) WeaponStickCheckBody();
    return finishCreate(sensor, sensor && sensor->init(isCircle, size));
}

bool WeaponStickCheckBody::init(bool circle, eng::Size size) {
    if (!PhysicsNode::init()) return false;
    isCircle = circle;
    checkSize = size;
    generateBody();
    setTag(kTagStickCheckBody);
    return getBody() != nullptr;
}

void WeaponStickCheckBody::generateBody() {
    constexpr eng::PhysicsMaterial material{1, 1, 0};
    eng::PhysicsBody* sensor = isCircle ? eng::PhysicsBody::createCircle(checkSize.height / 2, material)
                                        : eng::PhysicsBody::createBox(checkSize, material);
    if (!sensor) return;
    sensor->setGravityEnable(false);
    kStickCheckBodyMasks.applyTo(sensor);
    setPhysicsBody(sensor);
    setBody(sensor);
}

bool WeaponStickCheckBody::onContactBegin(eng::Node* other) {
    if (other->getTag() != kTagBrick) {
        // Touching anything but a brick clears the flag yet leaves the list as it was.
        isContact = false;
        return true;
    }
    auto* brick = dynamic_cast<Brick*>(other);
    // The isTouching test keeps the list free of repeats, which matters because a separation
    // erases a single entry.
    if (brick && !isTouching(brick)) targetBrickVec.push_back(brick);
    isContact = brick != nullptr;
    return true;
}

bool WeaponStickCheckBody::onContactSeparate(eng::Node* other) {
    isContact = false;
    // The node is compared by address alone, so no cast to Brick is needed here.
    auto found = std::find(targetBrickVec.begin(), targetBrickVec.end(), other);
    if (found != targetBrickVec.end()) targetBrickVec.erase(found);
    return true;
}

bool WeaponStickCheckBody::isTouching(const Brick* brick) const {
    return std::find(targetBrickVec.begin(), targetBrickVec.end(), brick) != targetBrickVec.end();
}

void WeaponStickCheckBody::place(float rotation) {
    setPosition(0, 0);
    setRotation(rotation + posRot);
    // The body is moved straight up by the length of originPos and the node's rotation swings it
    // round: an originPos of (3, 4) gives an offset of (0, 5).
    if (body) body->setPositionOffset({0, originPos.length()});
}
