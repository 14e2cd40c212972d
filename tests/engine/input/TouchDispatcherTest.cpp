#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "support/SceneFixture.h"

using namespace eng;

class TouchDispatcherTest : public SceneFixture {
protected:
    // A listener on `node` that logs "<id><event>" and claims when `claims` is true.
    TouchListener* listen(Node* node, char id, bool claims, bool swallow) {
        TouchListener* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, id, claims](Touch&) { log += id; log += 'b'; return claims; };
        l->onTouchMoved = [this, id](Touch&) { log += id; log += 'm'; };
        l->onTouchEnded = [this, id](Touch&) { log += id; log += 'e'; };
        Director::shared().touchDispatcher().addListener(l, node);
        return l;
    }
    Node* child(int z) {
        Node* n = Node::create();
        scene->addChild(n, z);
        return n;
    }
    void touch() {
        TouchDispatcher& d = Director::shared().touchDispatcher();
        d.queueBegan({1, 1});
        d.queueMoved({2, 2});
        d.queueEnded({3, 3});
        step(0.016f);
    }
    std::string log;
};

TEST_F(TouchDispatcherTest, TopmostIsAskedFirstAndASwallowingClaimHidesTheRest) {
    Node* bottom = child(0);
    Node* top = child(5);
    listen(bottom, 'B', true, false);
    listen(top, 'T', true, true);
    touch();
    EXPECT_EQ(log, "TbTmTe");
}

TEST_F(TouchDispatcherTest, ANonSwallowingClaimLetsLowerListenersClaimToo) {
    listen(child(0), 'B', true, false);
    listen(child(1), 'T', true, false);
    touch();
    EXPECT_EQ(log, "TbBbTmBmTeBe");
}

TEST_F(TouchDispatcherTest, OnlyClaimantsGetMovedAndEnded) {
    listen(child(1), 'T', false, true);     // declines: a refusal swallows nothing
    listen(child(0), 'B', true, true);
    touch();
    EXPECT_EQ(log, "TbBbBmBe");
}

TEST_F(TouchDispatcherTest, ChildrenAreAboveTheirParentAndNegativeZBelow) {
    Node* parent = child(0);
    Node* above = Node::create();
    Node* below = Node::create();
    parent->addChild(above, 0);
    parent->addChild(below, -1);
    listen(below, 'L', false, false);
    listen(parent, 'P', false, false);
    listen(above, 'A', false, false);
    touch();
    EXPECT_EQ(log, "AbPbLb");
}

TEST_F(TouchDispatcherTest, ListenersOfRemovedNodesStopHearing) {
    Node* n = child(0);
    listen(n, 'N', true, false);
    n->removeFromParent();
    touch();
    EXPECT_EQ(log, "");
}

TEST_F(TouchDispatcherTest, AClaimantRemovedMidTouchGetsNoMoreEvents) {
    Node* n = child(0);
    TouchListener* l = listen(n, 'N', true, false);
    l->onTouchMoved = [&](Touch&) { log += "Nm"; n->removeFromParent(); };
    touch();
    EXPECT_EQ(log, "NbNm");
}

TEST_F(TouchDispatcherTest, MovesCarryTheTouchHistory) {
    Node* n = child(0);
    Vec2 start, previous, location;
    TouchListener* l = TouchListener::create();
    l->onTouchBegan = [](Touch&) { return true; };
    l->onTouchMoved = [&](Touch& t) { start = t.startLocation; previous = t.previousLocation; location = t.location; };
    Director::shared().touchDispatcher().addListener(l, n);
    TouchDispatcher& d = Director::shared().touchDispatcher();
    d.queueBegan({10, 20});
    d.queueMoved({15, 20});
    d.queueMoved({30, 25});
    step(0.016f);
    EXPECT_EQ(start, (Vec2{10, 20}));
    EXPECT_EQ(previous, (Vec2{15, 20}));
    EXPECT_EQ(location, (Vec2{30, 25}));
}

namespace {

// Notes in `gone` when it is freed, so a test sees whether a callback outlived its node.
class Mortal : public Node {
public:
    static Mortal* create(bool& gone) {
        auto* node = new Mortal(gone);
        return finishCreate(node, true);
    }
    ~Mortal() override { gone_ = true; }

private:
    explicit Mortal(bool& gone) : gone_(gone) {}
    bool& gone_;
};

}  // namespace

TEST_F(TouchDispatcherTest, ANodeRemovedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    // Each phase: the listener's node leaves the tree (its last owner) and then the callback reads it.
    for (char phase : {'b', 'm', 'e', 'c'}) {
        SCOPED_TRACE(phase);
        bool gone = false, goneInside = true;
        Mortal* n = Mortal::create(gone);
        scene->addChild(n);
        step(0);                    // the pool lets go: only the tree holds it
        auto removeSelf = [&, n](char now) {
            if (now != phase) return;
            n->removeFromParent();
            goneInside = gone;
        };
        TouchListener* l = TouchListener::create();
        l->onTouchBegan = [=](Touch&) { removeSelf('b'); return true; };
        l->onTouchMoved = [=](Touch&) { removeSelf('m'); };
        l->onTouchEnded = [=](Touch&) { removeSelf('e'); };
        l->onTouchCancelled = [=](Touch&) { removeSelf('c'); };
        TouchDispatcher& d = Director::shared().touchDispatcher();
        d.addListener(l, n);
        if (phase == 'c') {         // a transition starting mid-touch cancels it
            d.queueBegan({1, 1});
            step(0.016f);
            d.setEnabled(false);
            d.setEnabled(true);
        } else {
            touch();
        }
        EXPECT_FALSE(goneInside);
        EXPECT_TRUE(gone);
    }
}

// A press while a touch is down means the window never saw that touch's release (it lost focus
// mid-press). The old touch is cancelled, not ended: where the finger left is unknown, so a button
// under its last place must not fire; then the new press is asked of every listener afresh.
TEST_F(TouchDispatcherTest, ANewPressCancelsATouchWhoseReleaseWasLost) {
    Node* n = child(0);
    TouchListener* l = listen(n, 'N', true, false);
    Vec2 cancelledAt;
    l->onTouchCancelled = [&](Touch& t) { log += "Nc"; cancelledAt = t.location; };
    TouchDispatcher& d = Director::shared().touchDispatcher();
    d.queueBegan({10, 10});
    d.queueMoved({20, 20});
    step(0.016f);
    d.queueBegan({50, 50});                 // the first release never came
    step(0.016f);
    EXPECT_EQ(log, "NbNmNcNb");
    EXPECT_EQ(cancelledAt, (Vec2{20, 20}));
    EXPECT_TRUE(d.isTouchDown());

    d.queueMoved({60, 60});
    d.queueEnded({60, 60});
    d.queueBegan({70, 70});                 // a proper release: nothing to cancel
    d.queueEnded({70, 70});
    step(0.016f);
    EXPECT_EQ(log, "NbNmNcNbNmNeNbNe");
    EXPECT_FALSE(d.isTouchDown());
}
