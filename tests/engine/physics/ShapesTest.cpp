// Building bodies: the shapes that exist, and the refusals of those that cannot.
#include "PhysicsFixture.h"

#include "engine/base/AutoreleasePool.h"

using eng::PhysicsBody;
using eng::PhysicsShape;
using eng::Vec2;

class PhysicsShapes : public ::testing::Test {
protected:
    // No node or scene takes the bodies made here and no director loop runs, so the pool is
    // drained by hand after each test.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

TEST_F(PhysicsShapes, ImpossibleShapesAreRefused) {
    EXPECT_EQ(PhysicsBody::createCircle(0), nullptr);
    EXPECT_EQ(PhysicsBody::createBox({0, 10}), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon({{0, 0}, {1, 1}}), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon({{0, 0}, {1, 1}, {2, 2}}), nullptr);   // no area
    EXPECT_EQ(PhysicsBody::createEdgeBox({100, 100}, eng::kDefaultMaterial, 0), nullptr);
    // Walls as thick as the box is wide leave nothing hollow: each centre line would lie 100 / 2 =
    // 50 in from its side, so opposite ones would coincide.
    EXPECT_EQ(PhysicsBody::createEdgeBox({100, 100}, eng::kDefaultMaterial, 100), nullptr);
}

TEST_F(PhysicsShapes, PolygonKeepsItsConvexHullWithTheOffset) {
    // A square with one point dented inwards.
    PhysicsBody* body = PhysicsBody::createPolygon({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}, {1, 0, 0}, {100, 0});
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getShapes().size(), 1u);
    const PhysicsShape& shape = *body->getShapes()[0];
    EXPECT_EQ(shape.kind(), PhysicsShape::Kind::Polygon);
    EXPECT_EQ(shape.points().size(), 4u);
    // The offset of 100 turns the corner columns 0 and 10 into 100 and 110; a dent that was kept
    // would show up as x = 105.
    for (Vec2 p : shape.points()) EXPECT_TRUE(p.x == 100 || p.x == 110) << p.x;
    // The hull is 10 x 10 = 100. The outline as given, with its notch of 25, would have only 75.
    EXPECT_FLOAT_EQ(shape.area(), 100);
}

TEST_F(PhysicsShapes, EdgeBoxFacesLieOnTheRectangleWithTheThicknessInside) {
    PhysicsBody* body = PhysicsBody::createEdgeBox({400, 200}, eng::kDefaultMaterial, 20, {10, 0});
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    ASSERT_EQ(body->getShapes().size(), 4u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto& shape : body->getShapes()) {
        EXPECT_EQ(shape->kind(), PhysicsShape::Kind::Segment);
        EXPECT_FLOAT_EQ(shape->radius(), 10);
        for (Vec2 p : shape->points()) {
            // A segment's points lie on the wall's centre line, so half the thickness is added on
            // each side to reach the faces. Across x that gives 10 - 400 / 2 = -190 and 10 + 400 /
            // 2 = 210.
            minX = std::min(minX, p.x - shape->radius()); maxX = std::max(maxX, p.x + shape->radius());
            minY = std::min(minY, p.y - shape->radius()); maxY = std::max(maxY, p.y + shape->radius());
        }
    }
    EXPECT_FLOAT_EQ(minX, -190);
    EXPECT_FLOAT_EQ(maxX, 210);
    EXPECT_FLOAT_EQ(minY, -100);
    EXPECT_FLOAT_EQ(maxY, 100);
}

TEST_F(PhysicsShapes, MaskRulesNeedBothSides) {
    PhysicsBody* a = PhysicsBody::createCircle(1);
    PhysicsBody* b = PhysicsBody::createCircle(1);
    // Defaults: everything collides, nothing is reported.
    EXPECT_TRUE(PhysicsBody::collides(*a, *b));
    EXPECT_FALSE(PhysicsBody::reportsContact(*a, *b));
    a->setCategoryBitmask(0x10);
    a->setContactTestBitmask(0x1);
    b->setCategoryBitmask(0x1);
    EXPECT_FALSE(PhysicsBody::reportsContact(*a, *b));  // b tests for nothing
    b->setContactTestBitmask(0x10);
    // Both directions match now: a tests 0x1, which is b's category, and b tests 0x10, which is
    // a's.
    EXPECT_TRUE(PhysicsBody::reportsContact(*a, *b));
    a->setCollisionBitmask(0x100);
    // One refusal is enough: a's 0x100 shares no bit with b's category 0x1, while b's collision
    // mask still has its default.
    EXPECT_FALSE(PhysicsBody::collides(*a, *b));
}
