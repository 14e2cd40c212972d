#include <gtest/gtest.h>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "ActionFixture.h"
#include "support/StartPlaces.h"

using namespace eng;

namespace {

class ActionStartTest : public ActionFixture, public ::testing::WithParamInterface<StartPlace> {};

// A 1 s delay, in frames of 0.25 s. Started from a touch, an update or a callback, the frame it was
// started in had passed before it existed, so it fires four frames later; started before a frame,
// that frame is its first quarter second.
TEST_P(ActionStartTest, ADelayCountsOnlyTheTimeAfterItStarted) {
    Node* node = addNode();
    int frame = 0;
    int firedIn = -1;
    GetParam().arrange(node, [&] {
        node->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([&] { firedIn = frame; })));
    });
    for (frame = 0; frame < 8 && firedIn < 0; ++frame) step(0.25f);
    EXPECT_EQ(firedIn, GetParam().inFrame ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(Places, ActionStartTest, ::testing::ValuesIn(kStartPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
