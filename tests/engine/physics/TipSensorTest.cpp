// A sensor on a turning child reports the brick its tip points at, and only that one.
#include "PhysicsFixture.h"

#include <cmath>
#include <numbers>

using eng::PhysicsBody;
using eng::Vec2;

class TipSensor : public PhysicsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TipSensor, ReportsTheBrickWhereTheTipPoints) {
    const int rotation = GetParam();
    const Vec2 centre{600, 1000};
    // Four bricks around the weapon, their near faces 60 units out: up, right, down, left.
    const std::pair<const char*, Vec2> bricks[] = {
        {"up", {0, 1}}, {"right", {1, 0}}, {"down", {0, -1}}, {"left", {-1, 0}}};
    for (auto& [name, dir] : bricks)
        addBody(name, centre + dir * 110, masked(PhysicsBody::createBox({100, 100}), 0x1, 0x10, 0x10, false));
    // The weapon's own body does not reach the bricks; its tip sensor, 60 out along the sprite, does.
    eng::Node* weapon = addBody("weapon", centre, masked(PhysicsBody::createCircle(20), 0x10, 0x1, 0x1, true));
    PhysicsBody* tipBody = masked(PhysicsBody::createCircle(8), 0x10, 0, 0x1, true);
    tipBody->setPositionOffset({0, 60});
    eng::Node* tip = addBody("tip", {0, 0}, tipBody, weapon);
    tip->setRotation(static_cast<float>(rotation));
    ContactLog log(scene);
    frame();

    const char* pointedAt = bricks[rotation / 90].first;
    for (auto& [name, dir] : bricks)
        EXPECT_EQ(log.count("begin", "tip", name), name == pointedAt ? 1 : 0) << name;
    EXPECT_EQ(log.count("begin", "weapon", pointedAt), 0);
    float radians = static_cast<float>(rotation) * std::numbers::pi_v<float> / 180;
    Vec2 expected = centre + Vec2{std::sin(radians), std::cos(radians)} * 60;
    EXPECT_NEAR(tipBody->getPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(tipBody->getPosition().y, expected.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Rotations, TipSensor, ::testing::Values(0, 90, 180, 270));
