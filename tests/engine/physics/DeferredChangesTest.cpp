// Changing bodies and the tree from inside contact callbacks.
#include "PhysicsFixture.h"

using eng::PhysicsBody;
using eng::Vec2;

namespace {

constexpr eng::PhysicsMaterial kBouncy{1, 1, 0};

// Tells when it is destroyed.
class WatchedNode : public eng::Node {
public:
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode(destroyed);
        return finishCreate(node, true);
    }

private:
    explicit WatchedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedNode() override { *destroyed_ = true; }
    bool* destroyed_;
};

}  // namespace

class DeferredChanges : public PhysicsFixture {
protected:
    // A ball heading right at 250 u/s into a static box (both reported and colliding).
    void SetUp() override {
        PhysicsFixture::SetUp();
        box = addBody("box", {600, 1000}, masked(PhysicsBody::createBox({100, 100}, kBouncy), 0x1, 0x10, 0x10, false));
    }
    eng::Node* launch(eng::Node* ballNode = nullptr) {
        eng::Node* node = ballNode ? ballNode : eng::Node::create();
        node->setName("ball");
        node->setPosition({400, 1000});
        node->setPhysicsBody(masked(PhysicsBody::createCircle(20, kBouncy), 0x10, 0x1, 0x1, true));
        bodyOf(node)->setVelocity({250, 0});
        scene->addChild(node);
        return node;
    }
    void runUntilBegin(const ContactLog& log) {
        for (int i = 0; i < 120 && log.count("begin", "ball", "box") == 0; ++i) frame();
        ASSERT_EQ(log.count("begin", "ball", "box"), 1);
    }

    eng::Node* box = nullptr;
};

TEST_F(DeferredChanges, DisablingInBeginTakesTheBodyOutJustAfterTheStep) {
    ContactLog log(scene);
    eng::Node* ball = launch();
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        bodyOf(ball)->setEnabled(false);
        EXPECT_TRUE(bodyOf(ball)->isInWorld());     // still stepping
        return true;
    };
    runUntilBegin(log);

    EXPECT_FALSE(bodyOf(ball)->isInWorld());
    // The step that was under way finishes; the separation comes with the removal after it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin ball box", "presolve ball box", "postsolve ball box",
                                                    "separate ball box"}));
    Vec2 stopped = ball->getPosition();
    frames(10);
    EXPECT_EQ(ball->getPosition(), stopped);
}

TEST_F(DeferredChanges, ChangesRunInTheOrderAsked) {
    ContactLog log(scene);
    eng::Node* ball = launch();
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        if (log.count("begin", "ball", "box") == 1) {
            bodyOf(ball)->setEnabled(false);
            bodyOf(ball)->setEnabled(true);
        }
        return false;   // pass through, so the body is still overlapping when it comes back
    };
    runUntilBegin(log);
    EXPECT_TRUE(bodyOf(ball)->isInWorld());
    frame();
    // Out (its contact separated) and back in (touching anew).
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin ball box", "separate ball box", "begin ball box"}));
}

TEST_F(DeferredChanges, VelocityAndMasksSetInBeginTakeEffect) {
    ContactLog log(scene);
    eng::Node* ball = launch();
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        bodyOf(ball)->setCollisionBitmask(0);     // no longer collides: no bounce off the box
        bodyOf(ball)->setVelocity({100, 50});
        return true;
    };
    runUntilBegin(log);
    frames(5);
    EXPECT_NEAR(bodyOf(ball)->getVelocity().x, 100, 1e-3);
    EXPECT_NEAR(bodyOf(ball)->getVelocity().y, 50, 1e-3);
}

TEST_F(DeferredChanges, SwitchingToStaticInACallbackStopsTheBody) {
    ContactLog log(scene);
    eng::Node* ball = launch();
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        bodyOf(ball)->setDynamic(false);
        return false;
    };
    runUntilBegin(log);
    Vec2 stopped = ball->getPosition();
    frames(10);
    EXPECT_EQ(ball->getPosition(), stopped);
    EXPECT_FALSE(bodyOf(ball)->isDynamic());
}

TEST_F(DeferredChanges, NodeRemovedInACallbackLivesUntilItsContactsAreDone) {
    ContactLog log(scene);
    bool destroyed = false;
    eng::Node* ball = launch(WatchedNode::create(&destroyed));
    frame();    // the pool lets go of the new node: only the tree holds it
    log.listener->onContactBegin = [&](eng::PhysicsContact& c) {
        log.record("begin", c);
        ball->removeFromParent();
        EXPECT_FALSE(destroyed);
        return true;
    };
    runUntilBegin(log);

    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin ball box", "presolve ball box", "postsolve ball box",
                                                    "separate ball box"}));
    EXPECT_EQ(world->bodyCount(), 1u);
    frames(5);  // and the world carries on without it
}

TEST_F(DeferredChanges, ChangesOutsideAStepTakeEffectAtTheNextStep) {
    ContactLog log(scene);
    eng::Node* ball = launch();
    log.beginAnswer = false;
    runUntilBegin(log);
    bodyOf(ball)->setEnabled(false);
    EXPECT_TRUE(bodyOf(ball)->isInWorld());
    EXPECT_EQ(log.count("separate", "ball", "box"), 0);     // callbacks come from the step alone
    Vec2 before = ball->getPosition();
    frame();
    EXPECT_FALSE(bodyOf(ball)->isInWorld());
    EXPECT_EQ(log.count("separate", "ball", "box"), 1);
    EXPECT_EQ(ball->getPosition(), before);
}
