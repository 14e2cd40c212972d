// The routing of each contact to both nodes, and the default node behaviour.
#include "ContactFixture.h"

#include "common/core/BodyMasks.h"

using eng::PhysicsBody;
using eng::Vec2;

namespace {

constexpr eng::PhysicsMaterial kMaterial{1, 1, 0};

}  // namespace

class Routing : public ContactFixture {
protected:
    // A weapon heading up into a brick (reported and colliding).
    void SetUp() override {
        // The base set-up comes first because addNode needs the scene that it creates.
        ContactFixture::SetUp();
        PhysicsBody* brickBody = PhysicsBody::createBox({160, 160}, kMaterial);
        brickBody->setDynamic(false);
        kBrickMasks.applyTo(brickBody);
        brick = addNode("brick", {700, 1000}, brickBody);
        PhysicsBody* weaponBody = PhysicsBody::createCircle(40, kMaterial);
        // With gravity off the weapon arrives at exactly 250, so the tests can tell a bounce
        // (-250) from a pass-through (250).
        weaponBody->setGravityEnable(false);
        kWeaponMasks.applyTo(weaponBody);
        // The brick's lower face is at y = 920 and the weapon's radius is 40, so they touch when
        // the weapon's centre reaches 880. That is 180 units, or about 0.72 s, after the start.
        weapon = addNode("weapon", {700, 700}, weaponBody);
        weapon->applyForce({0, 250});
    }
    // Stops after the frame in which the call first appears, or gives up after 240 frames (4 s). A
    // call already in the log ends the loop at once, so clear the log before waiting for a repeat.
    // The assertion leaves only this helper; the calling test runs on.
    void runUntil(const std::string& call) {
        for (int i = 0; i < 240 && count(call) == 0; ++i) frame();
        ASSERT_GT(count(call), 0) << call;
    }

    RecordingNode* brick = nullptr;
    RecordingNode* weapon = nullptr;
};

TEST_F(Routing, EachEventCallsNodeAThenNodeBWithTheOther) {
    frames(240);
    // Eight is two nodes times four phases; a contact lasting several steps adds more presolve and
    // postsolve lines in the middle.
    ASSERT_GE(calls.size(), 8u);
    // Whichever node Chipmunk calls A, it comes first in every phase.
    const bool weaponFirst = calls[0] == "weapon.begin(brick)";
    auto pair = [&](const std::string& phase) {
        return weaponFirst ? std::vector<std::string>{"weapon." + phase + "(brick)", "brick." + phase + "(weapon)"}
                           : std::vector<std::string>{"brick." + phase + "(weapon)", "weapon." + phase + "(brick)"};
    };
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2), pair("begin"));
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.begin() + 4), pair("presolve"));
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.begin() + 6), pair("postsolve"));
    // Separate is read from the end of the log, since the number of lines before it depends on how
    // long the contact lasted.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), pair("separate"));
    // The brick is static and takes up no motion, so the weapon leaves with its speed reversed.
    EXPECT_NEAR(weapon->getBody()->getVelocity().y, -250, 0.01);
}

// Setting the routing up again replaces it: each contact still reaches each node once (twice would
// damage a brick twice per hit).
TEST_F(Routing, ASecondInitContactStillRoutesEachContactOnce) {
    router->initContact();
    runUntil("weapon.separate(brick)");
    for (const char* call : {"weapon.begin(brick)", "brick.begin(weapon)", "weapon.separate(brick)",
                             "brick.separate(weapon)"}) {
        EXPECT_EQ(count(call), 1) << call;
    }
    // The number of solver steps is not fixed, so the counts are compared with each other instead
    // of with a number.
    EXPECT_EQ(count("weapon.presolve(brick)"), count("brick.presolve(weapon)"));
    EXPECT_EQ(count("weapon.presolve(brick)"), count("weapon.postsolve(brick)"));
}

// Either node alone can veto the contact, but a veto must not stop the other node from being told.
TEST_F(Routing, AFalseBeginFromEitherNodeStillRunsTheOtherAndPassesThrough) {
    for (RecordingNode* refuser : {weapon, brick}) {
        SCOPED_TRACE(refuser->getName());
        // The second round repeats the same flight: the old separate line would end runUntil
        // immediately, and the weapon has already left its starting point.
        calls.clear();
        weapon->setPosition({700, 700});
        weapon->applyForce({0, 250});
        refuser->beginAnswer = false;
        runUntil("weapon.separate(brick)");
        EXPECT_EQ(count("weapon.begin(brick)"), 1);
        EXPECT_EQ(count("brick.begin(weapon)"), 1);
        // A contact refused at begin skips solving until the shapes part, so presolve is not
        // called and the weapon keeps its velocity of 250.
        EXPECT_EQ(count("weapon.presolve(brick)"), 0);
        EXPECT_FLOAT_EQ(weapon->getBody()->getVelocity().y, 250);
        refuser->beginAnswer = true;
    }
}

TEST_F(Routing, AFalsePreSolveIgnoresThatStepOnly) {
    brick->preSolveAnswer = false;
    // Stops in the very frame of the first refusal, before a later step could resolve the contact.
    runUntil("brick.presolve(weapon)");
    EXPECT_EQ(count("weapon.presolve(brick)"), 1);     // the other still ran
    EXPECT_FLOAT_EQ(weapon->getBody()->getVelocity().y, 250);
    brick->preSolveAnswer = true;
    // The shapes still overlap, so the next step asks again; with both answers true it now bounces
    // the weapon.
    frame();
    EXPECT_NEAR(weapon->getBody()->getVelocity().y, -250, 0.01);
}

TEST_F(Routing, ContactShapeCallsTheHandlerOfItsTypeAndRefusesOthers) {
    // Begin alone is set to answer false, so the loop can tell a handler's own answer from a fixed
    // result.
    brick->beginAnswer = false;
    const std::pair<ContactType, const char*> types[] = {{ContactType::Begin, "begin"},
                                                         {ContactType::PreSolve, "presolve"},
                                                         {ContactType::PostSolve, "postsolve"},
                                                         {ContactType::Separate, "separate"}};
    // The router is the first child because the fixture adds it before any test node.
    Router* router = static_cast<Router*>(scene->getChildren()[0]);
    for (auto [type, phase] : types) {
        calls.clear();
        bool answer = router->contactShape(brick, weapon, type);
        // Called directly, contactShape runs the handler of its first argument only; reaching both
        // nodes takes a second call with the arguments swapped.
        EXPECT_EQ(calls, std::vector<std::string>{std::string("brick.") + phase + "(weapon)"});
        EXPECT_EQ(answer, type != ContactType::Begin);
    }
    calls.clear();
    // A value outside the handled types must yield false and call no handler.
    EXPECT_FALSE(router->contactShape(brick, weapon, static_cast<ContactType>(4)));
    EXPECT_TRUE(calls.empty());
}

TEST(PhysicsNodeDefaults, AnswerTrueAndApplyForceSetsTheVelocity) {
    PhysicsNode* node = PhysicsNode::create();
    EXPECT_EQ(node->getBody(), nullptr);
    // applyForce must tolerate a node that has no body yet.
    node->applyForce({1, 2});   // no body: nothing to do
    PhysicsBody* body = PhysicsBody::createCircle(10);
    node->setPhysicsBody(body);
    node->setBody(body);
    node->applyForce({30, -40});
    // The velocity is replaced by the given vector, without scaling by mass or time.
    EXPECT_EQ(body->getVelocity(), (Vec2{30, -40}));
    EXPECT_TRUE(node->onContactBegin(nullptr));
    EXPECT_TRUE(node->onContactPreSolve(nullptr));
    EXPECT_TRUE(node->onContactPostSolve(nullptr));
    EXPECT_TRUE(node->onContactSeparate(nullptr));
    eng::Director::shared().reset();    // drains the pool
}

TEST_F(Routing, ABodyOnANodeOfAnotherKindCallsNoOne) {
    eng::Node* stranger = eng::Node::create();
    stranger->setName("stranger");
    PhysicsBody* body = PhysicsBody::createBox({160, 160}, kMaterial);
    body->setDynamic(false);
    kBrickMasks.applyTo(body);
    stranger->setPhysicsBody(body);
    stranger->setPosition({700, 1000});
    // The stranger takes the brick's place with the same shape and masks, so only the kind of its
    // node differs.
    brick->removeFromParent();
    scene->addChild(stranger);
    frames(240);
    // Even the weapon hears nothing: routing needs a PhysicsNode on both sides. The contact itself
    // is left to the physics, hence the bounce below.
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_NEAR(weapon->getBody()->getVelocity().y, -250, 0.01);     // it still collides
}
