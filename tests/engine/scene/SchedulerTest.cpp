#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/SceneFixture.h"
#include "support/StartPlaces.h"

using namespace eng;

namespace {

class Counter : public Node {
public:
    static Counter* create() {
        auto* c = new Counter();
        return finishCreate(c, true);
    }
    void update(float dt) override { ++updates; time += dt; }
    int updates = 0;
    float time = 0;
};

}  // namespace

class SchedulerTest : public SceneFixture {
protected:
    Node* node() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
};

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<float> frames;      // frame times stepped
    int expectedFires;
};

class TimerCountTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerCountTest, FiresAsOftenAsItsScheduleSays) {
    const TimerCase& c = GetParam();
    int fires = 0;
    node()->schedule([&](float) { ++fires; }, c.interval, c.repeat, c.delay, "t");
    for (float dt : c.frames) step(dt);
    EXPECT_EQ(fires, c.expectedFires);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, TimerCountTest,
    ::testing::Values(
        TimerCase{"OnceAfterDelay", 0, 0, 1.0f, {0.5f, 0.49f, 0.02f, 1.0f, 1.0f}, 1},
        TimerCase{"OnceNotBeforeItsTime", 0, 0, 1.0f, {0.5f, 0.49f}, 0},
        // every 0.1 s, 25 repeats after the first run
        TimerCase{"RepeatCountAfterTheFirstRun", 0.1f, 25, 0, std::vector<float>(40, 0.1f), 26},
        TimerCase{"LongFrameFiresEveryWholeInterval", 0.1f, Scheduler::kRepeatForever, 0, {1.05f}, 10},
        TimerCase{"LongFrameStopsAtTheRepeatCount", 0.1f, 4, 0, {10.0f}, 5},
        TimerCase{"DelayThenInterval", 0.5f, 2, 1.0f, {1.0f, 0.5f, 0.5f, 0.5f}, 3},
        TimerCase{"ZeroIntervalIsEveryFrame", 0, Scheduler::kRepeatForever, 0, {0.1f, 0.1f, 0.1f}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class TimerStartTest : public SchedulerTest, public ::testing::WithParamInterface<StartPlace> {};

// As with actions: a timer scheduled inside a frame counts only the frames after it. In frames of
// 0.25 s, one of 1 s scheduled in frame 0 fires in frame 4, and one of delay 0 in frame 1; scheduled
// before frame 0, that frame counts.
TEST_P(TimerStartTest, ATimerCountsOnlyTheTimeAfterItWasScheduled) {
    const struct {
        float delay;
        int firedIn;                // the frame it fires in, when scheduled inside frame 0
    } timers[] = {{1.0f, 4}, {0.0f, 1}};
    for (const auto& t : timers) {
        SCOPED_TRACE(t.delay);
        Node* n = node();
        int frame = 0;
        int firedIn = -1;
        GetParam().arrange(n, [&] { n->scheduleOnce([&](float) { firedIn = frame; }, t.delay, "timed"); });
        for (frame = 0; frame < 8 && firedIn < 0; ++frame) step(0.25f);
        EXPECT_EQ(firedIn, GetParam().inFrame ? t.firedIn : t.firedIn - 1);
        n->removeFromParent();      // its listener and timers go with it
    }
}

// An update scheduled inside a frame gets its first call, and that frame's time, in the next one.
TEST_P(TimerStartTest, AnUpdateStartsInTheFrameAfterItWasScheduled) {
    Node* n = node();
    Counter* c = Counter::create();
    n->addChild(c);
    GetParam().arrange(n, [&] { c->scheduleUpdate(); });
    steps(3, 0.25f);
    EXPECT_EQ(c->updates, GetParam().inFrame ? 2 : 3);
    EXPECT_FLOAT_EQ(c->time, GetParam().inFrame ? 0.5f : 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Places, TimerStartTest, ::testing::ValuesIn(kStartPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ReschedulingAKeyReplacesTheTimer) {
    std::string fired;
    Node* n = node();
    n->scheduleOnce([&](float) { fired += "a"; }, 1.0f, "key");
    step(0.6f);
    n->scheduleOnce([&](float) { fired += "b"; }, 1.0f, "key");
    step(0.6f);
    EXPECT_EQ(fired, "");
    step(0.5f);
    EXPECT_EQ(fired, "b");
}

// Timers are kept per node: replacing, unscheduling or cleaning up one node's timer of a key leaves
// that key of every other node alone, and the node's other keys, and a key whose timer is spent can be scheduled again.
TEST_F(SchedulerTest, ANodesTimersLeaveTheSameKeyOfOtherNodesAlone) {
    std::vector<Node*> nodes;
    std::vector<int> fires(4, 0);
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(node());
        nodes[i]->scheduleOnce([&fires, i](float) { ++fires[i]; }, 0.5f, "clean");
    }
    int other = 0;
    nodes[2]->scheduleOnce([&other](float) { ++other; }, 0.5f, "other");
    nodes[1]->scheduleOnce([&fires](float) { fires[1] += 10; }, 0.5f, "clean");
    nodes[2]->unschedule("clean");
    nodes[3]->removeFromParent();
    EXPECT_TRUE(nodes[0]->isScheduled("clean"));
    EXPECT_TRUE(nodes[1]->isScheduled("clean"));
    EXPECT_FALSE(nodes[2]->isScheduled("clean"));
    steps(6, 0.1f);
    EXPECT_EQ(fires, (std::vector<int>{1, 10, 0, 0}));
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(nodes[0]->isScheduled("clean"));

    nodes[0]->scheduleOnce([&fires](float) { fires[0] += 100; }, 0.1f, "clean");
    nodes[2]->scheduleOnce([&fires](float) { fires[2] += 100; }, 0.1f, "clean");
    steps(2, 0.1f);
    EXPECT_EQ(fires, (std::vector<int>{101, 10, 100, 0}));
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackIsSafe) {
    Node* n = node();
    int a = 0, b = 0;
    n->schedule([&](float) { ++a; n->unschedule("a"); n->unschedule("b"); }, 0.1f, "a");
    n->schedule([&](float) { ++b; }, 0.1f, "b");
    steps(5, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);    // unscheduled before its turn in the same frame
}

TEST_F(SchedulerTest, ANodeRemovedWhileScheduledNeverFires) {
    Node* n = node();
    int fires = 0;
    n->scheduleOnce([&](float) { ++fires; }, 0.5f, "later");
    Node* killer = node();
    killer->scheduleOnce([&](float) { n->removeFromParent(); }, 0.2f, "kill");
    steps(10, 0.1f);
    EXPECT_EQ(fires, 0);
}

TEST_F(SchedulerTest, ACallbackMayRemoveItsOwnNode) {
    Node* n = node();
    int fires = 0;
    n->schedule([&](float) { ++fires; n->removeFromParent(); }, 0.1f, "self");
    steps(3, 0.1f);
    EXPECT_EQ(fires, 1);
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndStopWhilePaused) {
    Counter* c = Counter::create();
    scene->addChild(c);
    c->scheduleUpdate();
    std::vector<int> seen;
    c->schedule([&](float) { seen.push_back(c->updates); }, 0, "t");
    step(0.1f);
    EXPECT_EQ(seen, std::vector<int>{1});

    Director::shared().pause();
    steps(3, 0.1f);
    EXPECT_EQ(c->updates, 1);
    Director::shared().resume();
    step(0.1f);
    EXPECT_EQ(c->updates, 2);
    EXPECT_FLOAT_EQ(c->time, 0.2f);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWaitWithoutCountingTime) {
    RefPtr<Node> n = Node::create();
    int fires = 0;
    n->scheduleOnce([&](float) { ++fires; }, 0.5f, "k");
    steps(10, 0.1f);
    EXPECT_EQ(fires, 0);
    scene->addChild(n.get());
    steps(4, 0.1f);
    EXPECT_EQ(fires, 0);
    steps(2, 0.1f);
    EXPECT_EQ(fires, 1);
}

namespace {

// Removes itself from the tree in update() and notes whether it was freed before update() returned.
class SelfRemover : public Node {
public:
    static SelfRemover* create(bool& gone, bool& goneInside) {
        auto* node = new SelfRemover(gone, goneInside);
        return finishCreate(node, true);
    }
    ~SelfRemover() override { gone_ = true; }
    void update(float) override {
        removeFromParent();
        goneInside_ = gone_;
    }

private:
    SelfRemover(bool& gone, bool& goneInside) : gone_(gone), goneInside_(goneInside) {}
    bool& gone_;
    bool& goneInside_;
};

}  // namespace

TEST_F(SchedulerTest, ANodeRemovedInItsOwnCallbackLivesUntilTheCallbackReturns) {
    bool gone = false, goneInside = true;
    SelfRemover* updated = SelfRemover::create(gone, goneInside);
    scene->addChild(updated);
    step(0);                        // the pool lets go: only the tree holds it
    updated->scheduleUpdate();
    step(0.1f);
    EXPECT_FALSE(goneInside);
    EXPECT_TRUE(gone);

    bool timerGone = false, timerGoneInside = true;
    SelfRemover* timed = SelfRemover::create(timerGone, timerGoneInside);
    scene->addChild(timed);
    step(0);
    timed->scheduleOnce([&, timed](float) { timed->removeFromParent(); timerGoneInside = timerGone; }, 0.1f, "t");
    step(0.2f);
    EXPECT_FALSE(timerGoneInside);
    EXPECT_TRUE(timerGone);
}

TEST_F(SchedulerTest, ALongFrameStopsFiringOnceTheNodeLeavesTheScene) {
    // Ten intervals in one frame; the third firing takes the node out of the tree (kept, not cleaned
    // up). Frame by frame it would fire three times and then wait, counting no time, until it is back.
    RefPtr<Node> n = node();
    int fires = 0;
    n->schedule([&](float) { if (++fires == 3) n->removeFromParent(false); }, 0.1f, "t");
    step(1.05f);
    EXPECT_EQ(fires, 3);
    scene->addChild(n.get());
    step(0.1f);
    EXPECT_EQ(fires, 4);
}
