// Bodies follow their nodes through every ancestor, and dynamic bodies carry their nodes.
#include "PhysicsFixture.h"

#include "engine/actions/MoveTo.h"

using eng::PhysicsBody;
using eng::Vec2;

namespace {

// Used where a clean bounce matters: full restitution and no friction turn a head-on speed of 250
// into -250 against a body that doesn't give way.
constexpr eng::PhysicsMaterial kBouncy{1, 1, 0};

// The tolerance bounds each axis on its own, not the distance between the points.
void expectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

class BodyPlacement : public PhysicsFixture {
protected:
    // A parent moved, turned a quarter clockwise and doubled, as a weapon holding its tip sensor.
    eng::Node* transformedParent() {
        eng::Node* parent = eng::Node::create();
        parent->setPosition({300, 400});
        parent->setRotation(90);
        parent->setScale(2);
        scene->addChild(parent);
        return parent;
    }
};

TEST_F(BodyPlacement, BodyOnAChildSitsWhereTheChildsTransformAndOffsetPutIt) {
    eng::Node* parent = transformedParent();
    // The arguments after the body are its own category bits, the mask it collides with, the mask
    // it reports contacts for, and whether it is dynamic. With both masks 0 nothing can disturb
    // the placement.
    PhysicsBody* body = masked(PhysicsBody::createBox({10, 10}), 1, 0, 0, false);
    body->setPositionOffset({0, 5});
    eng::Node* child = addBody("child", {10, 20}, body, parent);
    frame();
    // Local (10, 25) turned clockwise by 90 and doubled: (+50, -20) from the parent.
    expectNear(body->getPosition(), {350, 380}, 1e-3);
    // The node's own conversion must agree with the hand-worked numbers, so the offset counts in
    // the child's local units and is scaled and turned with it.
    expectNear(body->getPosition(), child->convertToWorldSpace({0, 5}), 1e-3);

    // Half a turn and doubling take local (10, 25) to (-20, -50), and 300 - 20, 400 - 50 gives
    // (280, 350).
    parent->setRotation(180);   // moving an ancestor moves the body
    frame();
    expectNear(body->getPosition(), {280, 350}, 1e-3);
}

// Steps in which no node moves skip placement; a new offset is still taken up.
TEST_F(BodyPlacement, AnOffsetChangedWhileNoNodeMovesStillMovesTheBody) {
    PhysicsBody* body = masked(PhysicsBody::createBox({10, 10}), 1, 0, 0, false);
    addBody("box", {100, 200}, body);
    // Lets the first placement pass, so that the offset is the only change in the next step.
    frames(3);
    body->setPositionOffset({30, 0});
    frame();
    expectNear(body->getPosition(), {130, 200}, 1e-3);
}

TEST_F(BodyPlacement, DynamicBodyCarriesItsNodeThroughItsParent) {
    eng::Node* parent = transformedParent();
    PhysicsBody* body = masked(PhysicsBody::createCircle(5), 1, 0, 0, true);
    body->setPositionOffset({0, 5});
    eng::Node* child = addBody("child", {10, 20}, body, parent);
    // Velocity is in world units: the parent's turn and scale don't bend it, so 60 frames, one
    // second, carry the body by exactly (60, 30).
    body->setVelocity({60, 30});
    frames(60);
    expectNear(body->getPosition(), Vec2{350, 380} + Vec2{60, 30}, 0.01f);
    // The node's local position has to be worked back through the parent and the offset for this
    // point to land on the body.
    expectNear(child->convertToWorldSpace({0, 5}), body->getPosition(), 0.01f);
}

TEST_F(BodyPlacement, NodeMovedByCodeTakesItsBodyAlong) {
    eng::Node* ball = addBody("ball", {100, 100}, masked(PhysicsBody::createCircle(5), 1, 0, 0, true));
    bodyOf(ball)->setVelocity({60, 0});
    frames(10);
    ball->setPosition({500, 500});
    frame();
    // The step starts from the new place and keeps the velocity: 500 + 60 / 60 = 501.
    expectNear(ball->getPosition(), {501, 500}, 1e-3);
    expectNear(bodyOf(ball)->getPosition(), {501, 500}, 1e-3);
}

TEST_F(BodyPlacement, NodeMovedInACallbackKeepsThatPlace) {
    addBody("box", {600, 1000}, masked(PhysicsBody::createBox({100, 100}, kBouncy), 0x1, 0x10, 0x10, false));
    // The collision mask is 0, so the contact is reported but doesn't bounce the ball. Its
    // velocity stays 250, which the last check needs.
    eng::Node* ball = addBody("ball", {400, 1000}, masked(PhysicsBody::createCircle(20, kBouncy), 0x10, 0, 0x1, true));
    bodyOf(ball)->setVelocity({250, 0});
    ContactLog log(scene);
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        ball->setPosition({100, 100});
        return true;
    };
    // Stops at the frame of the first contact, before another step can move the ball. The gap to
    // the face is 550 - 20 - 400 = 130 units, about 32 frames at 250 a second, well inside the
    // limit.
    for (int i = 0; i < 120 && log.events.empty(); ++i) frame();
    ASSERT_EQ(log.count("begin", "ball", "box"), 1);
    // Exact on purpose: the step that ran the callback must not write the body's old place back
    // over the node.
    EXPECT_EQ(ball->getPosition(), (Vec2{100, 100}));
    frame();
    expectNear(ball->getPosition(), {100 + 250 * kFrame, 100}, 1e-3);
}

TEST_F(BodyPlacement, StaticBodyMovedByAnActionCollidesWhereItNowIs) {
    eng::Node* box = addBody("box", {600, 1000},
                             masked(PhysicsBody::createBox({100, 100}, kBouncy), 0x1, 0x10, 0x10, false));
    // The box arrives after 0.5 s, while the ball needs (530 - 300) / 250 = 0.92 s to reach its
    // face. A body left behind at y 1000 would let the ball fly past at y 1400.
    box->runAction(eng::MoveTo::create(0.5f, {600, 1400}));
    eng::Node* ball = addBody("ball", {300, 1400}, masked(PhysicsBody::createCircle(20, kBouncy), 0x10, 0x1, 0x1, true));
    bodyOf(ball)->setVelocity({250, 0});
    ContactLog log(scene);
    frames(120);
    EXPECT_EQ(log.count("begin", "ball", "box"), 1);
    EXPECT_NEAR(bodyOf(ball)->getVelocity().x, -250, 0.01);
    EXPECT_LT(ball->getPositionX(), 530);
}

TEST_F(BodyPlacement, ScalingANodeScalesItsShapesWithoutTouchingAnew) {
    addBody("box", {600, 1000}, masked(PhysicsBody::createBox({100, 100}), 0x1, 0, 0x10, false));
    eng::Node* ball = addBody("ball", {525, 1000}, masked(PhysicsBody::createCircle(10), 0x10, 0, 0x1, true));
    ContactLog log(scene);
    frame();
    EXPECT_EQ(log.count("begin", "ball", "box"), 0);    // 15 units short of the face
    // The radius grows from 10 to 30, past the 25 units between the ball's centre and the face at
    // x 550.
    ball->setScale(3);
    frame();
    EXPECT_EQ(log.count("begin", "ball", "box"), 1);
    ball->setScale(3.5f);                                 // growing while touching
    frames(2);
    EXPECT_EQ(log.count("begin", "ball", "box"), 1);
    // Resizing must keep the running contact: neither an end nor a second begin may be reported.
    EXPECT_EQ(log.count("separate", "ball", "box"), 0);
}

TEST_F(BodyPlacement, GravityPullsOnlyBodiesThatTakeIt) {
    world->setGravity({0, -98});
    eng::Node* falling = addBody("falling", {300, 1500}, masked(PhysicsBody::createCircle(5), 1, 0, 0, true));
    eng::Node* floating = addBody("floating", {600, 1500}, masked(PhysicsBody::createCircle(5), 1, 0, 0, true));
    // Only this body opts in; the other never does and must stay exactly where it was put.
    bodyOf(falling)->setGravityEnable(true);
    frames(60);
    EXPECT_NEAR(bodyOf(falling)->getVelocity().y, -98, 0.01);
    // One second of fall covers about 98 / 2 = 49 units; 45 leaves room for the error of stepping.
    EXPECT_LT(falling->getPositionY(), 1500 - 45);
    EXPECT_EQ(bodyOf(floating)->getVelocity(), (Vec2{0, 0}));
    EXPECT_EQ(floating->getPosition(), (Vec2{600, 1500}));
}

TEST_F(BodyPlacement, NothingMovesWhileAutomaticSteppingIsOff) {
    eng::Node* ball = addBody("ball", {300, 300}, masked(PhysicsBody::createCircle(5), 1, 0, 0, true));
    bodyOf(ball)->setVelocity({60, 0});
    world->setAutoStep(false);
    frames(30);
    EXPECT_EQ(ball->getPosition(), (Vec2{300, 300}));
    world->setAutoStep(true);
    frames(30);
    // Only the 30 frames after switching back on count, 30 / 60 * 60 = 30 units; the halted time
    // is not caught up.
    EXPECT_NEAR(ball->getPositionX(), 330, 1e-3);
}

TEST_F(BodyPlacement, DisabledBodyIsOutOfTheWorld) {
    addBody("box", {600, 1000}, masked(PhysicsBody::createBox({100, 100}), 0x1, 0, 0x10, false));
    PhysicsBody* body = masked(PhysicsBody::createCircle(10), 0x10, 0, 0x1, true);
    // Keeps the body alive once its node is removed, since it is still asked for its state
    // afterwards.
    eng::RefPtr<PhysicsBody> keep(body);
    body->setEnabled(false);
    // Placed at the box's centre, so a contact would show at once if the disabled body took part.
    eng::Node* ball = addBody("ball", {600, 1000}, body);
    ContactLog log(scene);
    frames(2);
    EXPECT_FALSE(body->isInWorld());
    EXPECT_TRUE(log.events.empty());
    body->setEnabled(true);
    frame();
    EXPECT_EQ(log.count("begin", "ball", "box"), 1);
    ball->removeFromParent();     // leaving the scene takes it out as well
    frame();
    EXPECT_FALSE(body->isInWorld());
    EXPECT_EQ(log.count("separate", "ball", "box"), 1);
}

TEST_F(BodyPlacement, ABodyMovedToTheNextSceneJoinsThatScenesWorld) {
    // Carried over while the old scene is replaced: it leaves the old world for the new one.
    eng::RefPtr<eng::Node> node = addBody("ball", {100, 100}, PhysicsBody::createCircle(10));
    frame();
    ASSERT_TRUE(bodyOf(node.get())->isInWorld());
    eng::PhysicsScene* next = eng::PhysicsScene::create();
    eng::Director::shared().replaceScene(next);
    node->removeFromParent(false);
    next->addChild(node.get());
    frames(2);
    EXPECT_EQ(bodyOf(node.get())->getWorld(), next->world());
    // Exactly one: the body must not be registered twice on its way over.
    EXPECT_EQ(next->world()->bodyCount(), 1u);
}
