/*
 * Feeds the run's top bar a stage or a time left, steps the scene where an animation has to
 * finish, then reads back the labels, the progress and the number of children. The fixture builds
 * a new bar for each test over the built assets, and a parameterised fixture derived from it
 * repeats the stage check for each row of a table. The clock test is one sequence on one bar, so
 * its times must keep falling: the later checks rely on the countdown begun at five seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "support/SceneFixture.h"
#include "run/screens/LeftTimeLabel.h"
#include "run/screens/StageProgressBar.h"
#include "run/screens/TopBar.h"

namespace {

class TopBarTest : public SceneFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp and the bar's creation, so that files looked up by either
        // resolve under the build's assets.
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        SceneFixture::SetUp();
        bar = TopBar::create();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The asset root is shared by the whole process, so it is cleared for the tests that
        // follow, after the scene has gone.
        eng::FileUtils::shared().setAssetRoot("");
    }
    TopBar* bar = nullptr;
};

struct StageCase {
    int stage;
    const char* number;
    const char* caption;
    // Nine steps fill a block of ten: ((stage - 1) % 10) / 9 * 100, so stage 5 gives 4 / 9, or
    // 44.444.
    float percent;
};

class TopBarStage : public TopBarTest, public ::testing::WithParamInterface<StageCase> {};

// The progress runs through the block of ten: stage 1 empty, 10 full, 11 empty again.
TEST_P(TopBarStage, ShowsTheStageAndItsPlaceInTheBlockOfTen) {
    const StageCase& c = GetParam();
    bar->renewStage(1, c.stage);
    steps(30, 1 / 60.0f);
    EXPECT_EQ(bar->getStageNumLabel()->getString(), c.number);
    EXPECT_EQ(bar->getStageLabel()->getString(), c.caption);
    StageProgressBar* progress = bar->getStageProgressBar();
    EXPECT_NEAR(progress->getProgress()->getPercentage(), c.percent, 0.01f);
    // The moving flag's bottom-left corner rides the fill's end.
    const float width = progress->getBg()->getContentSize().width;
    // With a zero width the flag check below would expect 0 for every percentage and prove
    // nothing.
    ASSERT_GT(width, 0);
    EXPECT_NEAR(progress->getMoveFlag()->getPositionX(), c.percent * width / 100 - width / 2, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Stages, TopBarStage,
                         ::testing::Values(StageCase{1, "1", "STAGE", 0}, StageCase{5, "5", "STAGE", 44.444f},
                                           StageCase{10, "10", "STAGE", 100}, StageCase{11, "11", "STAGE", 0},
                                           StageCase{3600, "3600", "STAGE", 100},
                                           StageCase{5001, "FINAL", "BOSS", 0}));

TEST_F(TopBarTest, TheClockShowsSecondsAndHundredthsAndCountsDownFromFiveSecondsOnce) {
    LeftTimeLabel* clock = bar->getLeftTimeLabel();
    // Hundredths are cut, not rounded: 7.456 shows 45, not 46.
    bar->renewLeftTime(7.456f);
    EXPECT_EQ(clock->getSecondLabel()->getString(), "07");
    EXPECT_EQ(clock->getPointLabel()->getString(), "45");
    bar->renewLeftTime(5.01f);
    EXPECT_FALSE(clock->getIsCountDown());
    const eng::Color4B yellow = clock->getSecondLabel()->getTextColor();
    // Exactly five seconds already counts as the countdown, while 5.01 does not.
    bar->renewLeftTime(5.0f);
    EXPECT_TRUE(clock->getIsCountDown());
    const eng::Color4B red = clock->getSecondLabel()->getTextColor();
    EXPECT_EQ(red.r, 237);
    EXPECT_EQ(red.g, 51);
    EXPECT_NE(red.g, yellow.g);
    // The pulsing edge joins the bar once, then goes after its five beats and a second.
    const size_t withEdge = bar->getChildren().size();
    bar->renewLeftTime(4.0f);
    EXPECT_EQ(bar->getChildren().size(), withEdge);
    // 390 frames make 6.5 s: the five beats, the extra second and half a second to spare.
    steps(60 * 6 + 30, 1 / 60.0f);
    EXPECT_EQ(bar->getChildren().size(), withEdge - 1);
    bar->renewLeftTime(0.0f);
    EXPECT_EQ(clock->getSecondLabel()->getString(), "00");
    EXPECT_EQ(clock->getPointLabel()->getString(), "00");
}

}  // namespace
