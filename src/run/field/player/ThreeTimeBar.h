#pragma once
#include "engine/nodes/Sprite.h"
#include "common/core/PhysicsNode.h"

// The seven-second shield: a screen-wide static bar standing where the player bar starts. It blinks
// in its last second and removes itself after seven; weapons bounce off it as off a big bar. Tag 988.
class ThreeTimeBar : public PhysicsNode {
public:
    static constexpr float kLifeTime = 7;

    static ThreeTimeBar* create();      // autoreleased; nullptr on failure

    eng::Sprite* getSpr() const { return spr; }

    const char* className() const override { return "ThreeTimeBar"; }

protected:
    ThreeTimeBar() = default;
    bool init() override;

    eng::Sprite* spr = nullptr;
};
