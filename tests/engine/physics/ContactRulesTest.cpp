// Which pairs are reported and which collide, and what the listeners' answers do.
#include "PhysicsFixture.h"

using eng::PhysicsBody;
using eng::Vec2;

namespace {

// With full bounce and no friction the sign of the ball's x velocity tells whether it hit the box
// or passed through.
constexpr eng::PhysicsMaterial kBouncy{1, 1, 0};

// Bit sets. One body's category is matched against the other body's collision and contact test
// masks.
struct Masks { int category, collision, contactTest; };

}  // namespace

// Sends one ball at one box and lets each test vary the masks or the listeners' answers. A
// ContactLog is made before the launch so that it hears the first contact. At 250 units per second
// the ball touches the face at x 550 after 0.52 s and, if it passes through, is clear of the box
// after 1.08 s.
class ContactRules : public PhysicsFixture {
protected:
    // A ball of radius 20 heading right at 250 u/s towards a 100 x 100 static box, 200 units away.
    void launch(Masks ballMasks, Masks boxMasks) {
        addBody("box", {600, 1000},
                masked(PhysicsBody::createBox({100, 100}, kBouncy), boxMasks.category, boxMasks.collision,
                       boxMasks.contactTest, false));
        ball = addBody("ball", {400, 1000},
                       masked(PhysicsBody::createCircle(20, kBouncy), ballMasks.category, ballMasks.collision,
                              ballMasks.contactTest, true));
        bodyOf(ball)->setVelocity({250, 0});
    }

    // Set by launch and null until then; the box is looked up by its name instead.
    eng::Node* ball = nullptr;
};

// The name becomes part of the test's name. The two flags are the outcome expected for both the
// static mask checks and the events seen in the simulation.
struct MaskCase {
    const char* name;
    Masks ball, box;
    bool reported, collide;
};

// Adds the parameter to the existing fixture, so the parameterised test can use launch as the
// plain tests do.
class MaskRules : public ContactRules, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskRules, ReportAndCollideAsTheMasksSay) {
    const MaskCase& c = GetParam();
    ContactLog log(scene);
    launch(c.ball, c.box);
    frames(120);    // long enough to pass right through the box

    // Asks the mask rules directly first, then checks that the simulated pair behaved the same
    // way.
    EXPECT_EQ(PhysicsBody::reportsContact(*bodyOf(ball), *bodyOf(scene->getChildByName("box"))), c.reported);
    EXPECT_EQ(PhysicsBody::collides(*bodyOf(ball), *bodyOf(scene->getChildByName("box"))), c.collide);
    // One contact gives one begin and one separate whether the ball bounces off or passes through.
    EXPECT_EQ(log.count("begin", "ball", "box"), c.reported ? 1 : 0);
    EXPECT_EQ(log.count("separate", "ball", "box"), c.reported ? 1 : 0);
    // A pair that is reported but does not collide sees begin and separate only.
    EXPECT_EQ(log.count("presolve", "ball", "box") > 0, c.reported && c.collide);
    EXPECT_EQ(log.count("postsolve", "ball", "box") > 0, c.reported && c.collide);
    // A pass leaves the velocity untouched, so it is compared much more tightly than a bounce.
    if (c.collide) EXPECT_NEAR(bodyOf(ball)->getVelocity().x, -250, 0.01);
    else EXPECT_FLOAT_EQ(bodyOf(ball)->getVelocity().x, 250);
}

// The cases need agreement from both sides. A ball of category 0x10 with collision mask 0x100 does
// not accept the box's 0x1, so the two do not collide even though the box's mask 0x10 accepts the
// ball. Contact tests work the same way. The names must be unique and free of spaces, as the test
// framework requires.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MaskRules,
    ::testing::Values(
        MaskCase{"ReportedAndColliding", {0x10, 0x1, 0x1}, {0x1, 0x10, 0x10}, true, true},
        MaskCase{"ReportedOnly", {0x10, 0, 0x1}, {0x1, 0x10, 0x10}, true, false},
        MaskCase{"ReportedOnlyFromTheOtherSide", {0x10, 0x1, 0x1}, {0x1, 0, 0x10}, true, false},
        MaskCase{"CollidingOnly", {0x10, 0x1, 0x1}, {0x1, 0x10, 0}, false, true},
        MaskCase{"OneSidedContactTestIsNotEnough", {0x10, 0x1, 0}, {0x1, 0x10, 0x10}, false, true},
        MaskCase{"OneSidedCollisionIsNotEnough", {0x10, 0x100, 0}, {0x1, 0x10, 0}, false, false},
        MaskCase{"Neither", {0x10, 0x10, 0x10}, {0x1, 0x1, 0x1}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactRules, FalseBeginPassesThroughUntilSeparation) {
    ContactLog log(scene);
    // Set before the launch, because the answer given at begin holds for the whole overlap.
    log.beginAnswer = false;
    launch({0x10, 0x1, 0x1}, {0x1, 0x10, 0x10});
    frames(120);

    EXPECT_FLOAT_EQ(bodyOf(ball)->getVelocity().x, 250);
    // Past 670 the ball's trailing edge has left the far face: 600 + 50 + 20.
    EXPECT_GT(ball->getPositionX(), 670);   // out the far side
    EXPECT_EQ(log.count("presolve", "ball", "box"), 0);
    EXPECT_EQ(log.count("separate", "ball", "box"), 1);
}

TEST_F(ContactRules, FalsePreSolveIgnoresOnlyThatStep) {
    ContactLog log(scene);
    int preSolves = 0;
    // Answers false on the first call and true from the second on, so just one step is ignored.
    log.listener->onContactPreSolve = [&](eng::PhysicsContact&) { return ++preSolves > 1; };
    launch({0x10, 0x1, 0x1}, {0x1, 0x10, 0x10});
    while (preSolves == 0 && ball->getPositionX() < 1000) frame();

    // The loop stops in the frame of the first call, before the second answer can take effect; its
    // position limit ends it if no call comes.
    ASSERT_EQ(preSolves, 1);
    EXPECT_FLOAT_EQ(bodyOf(ball)->getVelocity().x, 250);     // the first step ignored the box
    frame();
    EXPECT_NEAR(bodyOf(ball)->getVelocity().x, -250, 0.01);  // the next one bounced
}

TEST_F(ContactRules, ReportedOnlyPairsReportEveryOverlap) {
    ContactLog log(scene);
    launch({0x10, 0, 0x1}, {0x1, 0x10, 0x10});
    // 90 frames cover 375 units, from 400 to 775, well clear of the box, so the way back starts a
    // new overlap.
    frames(90);                                 // through once
    bodyOf(ball)->setVelocity({-250, 0});
    frames(90);                                 // and back
    EXPECT_EQ(log.count("begin", "ball", "box"), 2);
    EXPECT_EQ(log.count("separate", "ball", "box"), 2);
}

// The lower node's listener is registered first, so the expected order can't come from
// registration. The upper one answers true and the lower one is still asked; its false then
// decides.
TEST_F(ContactRules, ListenersRunTopmostFirstAndTheirAnswersAreAnded) {
    eng::Node* below = eng::Node::create();
    eng::Node* above = eng::Node::create();
    scene->addChild(above, 5);
    scene->addChild(below, 0);
    std::vector<std::string> calls;
    auto listen = [&](eng::Node* node, const char* name, bool answer) {
        eng::ContactListener* l = eng::ContactListener::create();
        // The name and answer are copied because the handler outlives this call, while the list is
        // shared by reference and lives until the test ends.
        l->onContactBegin = [&calls, name, answer](eng::PhysicsContact&) { calls.push_back(name); return answer; };
        eng::ContactDispatcher::shared().addListener(l, node);
    };
    listen(below, "below", false);
    listen(above, "above", true);
    launch({0x10, 0x1, 0x1}, {0x1, 0x10, 0x10});
    frames(120);

    EXPECT_EQ(calls, (std::vector<std::string>{"above", "below"}));
    EXPECT_FLOAT_EQ(bodyOf(ball)->getVelocity().x, 250);     // one false answer is enough
}

TEST_F(ContactRules, ListenersGoWithTheirScene) {
    ContactLog log(scene);
    eng::Node* gone = eng::Node::create();
    // This node is never added to the scene, so nothing there keeps its listener registered.
    ContactLog unused(gone);      // once the dispatcher alone holds the node, a step drops it
    frames(2);
    // The one left belongs to the running scene. Resetting the director then drops it although the
    // log object still exists.
    EXPECT_EQ(eng::ContactDispatcher::shared().listenerCount(), 1u);
    eng::Director::shared().reset();
    EXPECT_EQ(eng::ContactDispatcher::shared().listenerCount(), 0u);
}
