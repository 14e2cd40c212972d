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
