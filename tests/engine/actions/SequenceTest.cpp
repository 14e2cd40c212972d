#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "ActionFixture.h"

using namespace eng;

namespace {

class SequenceTest : public ActionFixture {};

// The same outcome whether the time comes in one long frame or in many short ones.
TEST_F(SequenceTest, LongFrameRunsEachCallOnceInOrder) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.1f), mark('A'), DelayTime::create(0.1f), mark('B')));
    step(1.0f);
    EXPECT_EQ(calls, "AB");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(1.0f);
    EXPECT_EQ(calls, "AB");
}

TEST_F(SequenceTest, ShortFramesRunEachCallWhenItsTimeIsPassed) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.1f), mark('A'), DelayTime::create(0.1f), mark('B')));
    step(0.05f);
    EXPECT_EQ(calls, "");
    step(0.06f);
    EXPECT_EQ(calls, "A");
    step(0.06f);
    EXPECT_EQ(calls, "A");
    step(0.06f);
    EXPECT_EQ(calls, "AB");
}

// Each step starts from where the one before left the node, also when a long frame crosses them.
TEST_F(SequenceTest, LongFrameChainsEveryStepFromTheLastOnesEnd) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.3f, {100, 0}), ScaleTo::create(0.2f, 2),
                                     MoveBy::create(0.5f, {0, 40}), mark('A')));
    step(10);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(calls, "A");
}

// Zero-length steps, nested: what has run after each frame.
struct ZeroLengthCase {
    std::string name;
    std::function<Action*(SequenceTest&)> make;
    std::vector<std::pair<float, std::string>> frames;   // frame time, calls seen after it
};

const ZeroLengthCase kZeroLengthCases[] = {
    {"OnlyInstants", [](SequenceTest& t) { return Sequence::create(t.mark('A'), t.mark('B')); }, {{0, "AB"}, {1, "AB"}}},
    {"EmptyAndZeroDelays",
     [](SequenceTest& t) {
         return Sequence::create(DelayTime::create(0), t.mark('A'), Sequence::create(),
                                 Sequence::create(t.mark('B'), DelayTime::create(0)),
                                 Spawn::create(t.mark('C'), t.mark('D')), DelayTime::create(-1), t.mark('E'));
     },
     {{0, "ABCDE"}, {1, "ABCDE"}}},
    {"InstantAfterDelayWaitsForIt",
     [](SequenceTest& t) { return Sequence::create(t.mark('A'), DelayTime::create(0.5f), t.mark('B')); },
     {{0, "A"}, {0.25f, "A"}, {0.25f, "AB"}}},
    {"SpawnOfSequences",
     [](SequenceTest& t) {
         return Spawn::create(Sequence::create(t.mark('A'), DelayTime::create(0.5f), t.mark('B')),
                              Sequence::create(DelayTime::create(0.25f), t.mark('C')), t.mark('D'));
     },
     {{0, "AD"}, {0.3f, "ADC"}, {0.3f, "ADCB"}}},
    {"RepeatOfInstants",
     [](SequenceTest& t) { return Repeat::create(Sequence::create(t.mark('A'), DelayTime::create(0), t.mark('B')), 3); },
     {{0, "ABABAB"}}},
    {"RepeatsInASequence",
     [](SequenceTest& t) {
         return Sequence::create(Repeat::create(t.mark('A'), 2),
                                 Repeat::create(Sequence::create(DelayTime::create(0.1f), t.mark('B')), 2),
                                 Repeat::create(t.mark('C'), 0), t.mark('D'));
     },
     {{0, "AA"}, {1, "AABBD"}}},
    {"RepeatOfRepeat", [](SequenceTest& t) { return Repeat::create(Repeat::create(t.mark('A'), 2), 3); }, {{0, "AAAAAA"}}},
    // A back ease takes t below 0 and above 1: calls still run once, at the start and at the end.
    {"EaseOverASequence",
     [](SequenceTest& t) {
         return EaseBackIn::create(Sequence::create(t.mark('A'), MoveBy::create(1, {10, 0}), t.mark('B')));
     },
     {{0, "A"}, {0.5f, "A"}, {0.5f, "AB"}}},
    {"OvershootingEaseOverASequence",
     [](SequenceTest& t) {
         return EaseBackOut::create(Sequence::create(DelayTime::create(0.9f), t.mark('A'), DelayTime::create(0.1f)));
     },
     {{0.5f, "A"}, {0.5f, "A"}}},
};

// Under an overshooting ease the step that ends with the sequence shows the overshoot, then settles.
TEST_F(SequenceTest, OvershootShowsInTheLastStepOfAnEasedSequence) {
    Node* node = addNode();
    node->runAction(EaseBackOut::create(Sequence::create(DelayTime::create(0.5f), mark('A'), MoveBy::create(0.5f, {100, 0}))));
    step(0.5f);     // eased progress 1.0877: 0.5877 s into the sequence
    EXPECT_EQ(calls, "A");
    EXPECT_NEAR(node->getPositionX(), 117.54f, 1e-2);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 100);
}

class ZeroLengthStepTest : public SequenceTest, public ::testing::WithParamInterface<ZeroLengthCase> {};

TEST_P(ZeroLengthStepTest, RunsEachCallOnceInOrder) {
    Node* node = addNode();
    node->runAction(GetParam().make(*this));
    int frame = 0;
    for (const auto& [dt, expected] : GetParam().frames) {
        step(dt);
        EXPECT_EQ(calls, expected) << "after frame " << frame++;
    }
}

INSTANTIATE_TEST_SUITE_P(Nestings, ZeroLengthStepTest, ::testing::ValuesIn(kZeroLengthCases),
                         [](const auto& info) { return info.param.name; });

// Repeat n: exactly n rounds, however the time is cut into frames.
struct RepeatCase {
    float round;
    unsigned times;
    float frame;
    int frames;
    size_t expectedRounds;
    bool done;
};

class RepeatCountTest : public SequenceTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCountTest, CompletesExactlyItsRounds) {
    const RepeatCase& c = GetParam();
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(c.round), mark('R')), c.times));
    for (int i = 0; i < c.frames; ++i) step(c.frame);
    EXPECT_EQ(calls.size(), c.expectedRounds);
    EXPECT_EQ(node->getNumberOfRunningActions() == 0, c.done);
}

INSTANTIATE_TEST_SUITE_P(Frames, RepeatCountTest,
                         ::testing::Values(RepeatCase{1, 5, 10, 1, 5, true},          // one 10 s frame
                                           RepeatCase{2, 5, 10, 1, 5, true},          // exactly its length
                                           RepeatCase{1, 5, 1.0f / 60, 600, 5, true},
                                           RepeatCase{1, 5, 2.5f, 1, 2, false},       // partway
                                           RepeatCase{0, 5, 0, 1, 5, true},           // zero-length rounds
                                           RepeatCase{1, 0, 1, 1, 0, true}));

// Each round starts from the node's state at the end of the one before.
TEST_F(SequenceTest, RepeatRestartsEachRoundFromTheNode) {
    Node* node = addNode();
    node->runAction(Repeat::create(MoveBy::create(1, {10, 0}), 3));
    step(1.5f);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-4);
    step(10);
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(SequenceTest, RepeatForeverCarriesLeftoverTimeAcrossFrames) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), mark('R'))));
    step(1.0f);
    EXPECT_EQ(calls, "RRRR");
    step(0.125f);
    EXPECT_EQ(calls, "RRRR");
    step(0.125f);
    EXPECT_EQ(calls, "RRRRR");
    step(100);
    EXPECT_EQ(calls.size(), 405u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// A round of zero length has no time to fill: it runs once per frame, and a frame still ends.
TEST_F(SequenceTest, RepeatForeverOfZeroLengthRunsOncePerFrame) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(mark('A')));
    node->runAction(RepeatForever::create(Sequence::create(mark('B'), DelayTime::create(0), Sequence::create())));
    step(0);
    step(1);
    step(1000);
    EXPECT_EQ(calls, "ABABAB");
}

TEST_F(SequenceTest, RepeatForeverRestartsEachRoundFromTheNode) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), DelayTime::create(0.5f))));
    step(3.25f);    // three rounds and half of the fourth's move
    EXPECT_NEAR(node->getPositionX(), 35, 1e-3);
}

}  // namespace
