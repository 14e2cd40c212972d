// An elastic, frictionless ball keeps its speed inside the play field's wall.
#include "PhysicsFixture.h"

#include <cmath>

using eng::PhysicsBody;
using eng::Vec2;

TEST_F(PhysicsFixture, ElasticBallKeepsItsSpeedInsideTheWallForTenThousandSteps) {
    constexpr float w = 1242, h = 2208, radius = 40, speed = 250;
    constexpr eng::PhysicsMaterial material{1, 1, 0};
    world->setGravity({0, -98});
    // The game's wall: inner faces on the left, right and bottom borders and 250 below the top.
    PhysicsBody* wall = PhysicsBody::createEdgeBox({w + 400, h + 150}, material, 200);
    addBody("wall", {w / 2, h / 2 - 125}, masked(wall, 0x111, 0x111, 0x111, false));
    eng::Node* ball = addBody("ball", {w / 2, 900}, masked(PhysicsBody::createCircle(radius, material), 0x10, 0x1, 0x1, true));
    float angle = 0.4f;
    bodyOf(ball)->setVelocity(Vec2{std::sin(angle), std::cos(angle)} * speed);

    float slowest = speed, fastest = speed;
    Vec2 low = ball->getPosition(), high = low;
    int bounces = 0;
    Vec2 previous = bodyOf(ball)->getVelocity();
    for (int i = 0; i < 10000; ++i) {
        frame();
        Vec2 v = bodyOf(ball)->getVelocity();
        slowest = std::min(slowest, v.length());
        fastest = std::max(fastest, v.length());
        if ((v.x > 0) != (previous.x > 0) || (v.y > 0) != (previous.y > 0)) ++bounces;
        previous = v;
        Vec2 p = ball->getPosition();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    EXPECT_GT(bounces, 20);
    EXPECT_GE(slowest, speed * 0.995f);
    EXPECT_LE(fastest, speed * 1.005f);
    // Never through a face: at most a step's travel into it.
    float step = speed / 60;
    EXPECT_GE(low.x, radius - step);
    EXPECT_GE(low.y, radius - step);
    EXPECT_LE(high.x, w - radius + step);
    EXPECT_LE(high.y, h - 250 - radius + step);
    // And it really went from wall to wall.
    EXPECT_LT(low.x, radius + step);
    EXPECT_GT(high.y, h - 250 - radius - step);
}
