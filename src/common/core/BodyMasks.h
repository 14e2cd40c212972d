#pragma once
#include "engine/physics/PhysicsBody.h"

// The category, collision and contact-test bitmasks of one kind of body. Bricks and bars are
// category 0x1, everything thrown or shot 0x10, the wall 0x111; see PhysicsBody for the two rules.
struct BodyMasks {
    int category, collision, contactTest;

    void applyTo(eng::PhysicsBody* body) const {
        body->setCategoryBitmask(category);
        body->setCollisionBitmask(collision);
        body->setContactTestBitmask(contactTest);
    }
};

// Every body of a run. All of them have gravity off.
inline constexpr BodyMasks kWallMasks{0x111, 0x111, 0x111};
inline constexpr BodyMasks kBrickMasks{0x1, 0x10, 0x10};
inline constexpr BodyMasks kSlidingBrickMasks{0x1, 0, 0};          // weapons pass through it while it slides in
inline constexpr BodyMasks kPlayerBarMasks{0x1, 0x10, 0x10};
inline constexpr BodyMasks kThreeTimeBarMasks{0x1, 0x10, 0x10};
inline constexpr BodyMasks kArrowMasks{0x10, 0, 0x1};
inline constexpr BodyMasks kWeaponMasks{0x10, 0x1, 0x1};
inline constexpr BodyMasks kLooseWeaponMasks{0x10, 0, 0x1};        // falling from a dead brick
inline constexpr BodyMasks kGhostShurikenMasks{0x10, 0x100, 0x1};  // collides with the wall alone
inline constexpr BodyMasks kStickCheckBodyMasks{0x10, 0, 0x1};
inline constexpr BodyMasks kRangeAttackMasks{0x10, 0, 0x1};
