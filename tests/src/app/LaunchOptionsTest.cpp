/*
 * Tests how the text after --run becomes a stage number, first through the parser alone and then
 * through the declared option, which stores the result in the shared options. An empty string
 * means success; otherwise the returned text is the message to show.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StageText {
    const char* text;
    int stage;      // 0: refused
};

class LaunchStageTest : public ::testing::TestWithParam<StageText> {};

TEST_P(LaunchStageTest, OnlyWholeStagesFromOneToTheLastAreTaken) {
    // -1 is no valid stage, so a refused text that still wrote to the output would show.
    int stage = -1;
    const std::string problem = LaunchOptions::parseStage(GetParam().text, stage);
    if (GetParam().stage == 0) {
        EXPECT_EQ(problem, "\"" + std::string(GetParam().text) + "\" is not a stage from 1 to 5001");
        EXPECT_EQ(stage, -1);
    } else {
        EXPECT_EQ(problem, "");
        EXPECT_EQ(stage, GetParam().stage);
    }
}

// "0042" must give 42, not the octal 34, and the twenty-digit value is too big even for 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Values, LaunchStageTest,
    ::testing::Values(StageText{"1", 1}, StageText{"5001", 5001}, StageText{"0042", 42}, StageText{"0", 0},
                      StageText{"5002", 0}, StageText{"-3", 0}, StageText{"+3", 0}, StageText{"3.0", 0},
                      StageText{" 3", 0}, StageText{"3x", 0}, StageText{"1e3", 0}, StageText{"", 0},
                      StageText{"99999999999999999999", 0}));

TEST(LaunchOptionsTest, TheRunOptionStoresItsStage) {
    const auto options = LaunchOptions::declare();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].name, "--run");
    EXPECT_EQ(options[0].argument, "N");
    EXPECT_EQ(options[0].parse("abc"), "\"abc\" is not a stage from 1 to 5001");
    // The refused "abc" must leave the shared value unset.
    EXPECT_FALSE(LaunchOptions::shared().runStage.has_value());
    EXPECT_EQ(options[0].parse("12"), "");
    EXPECT_EQ(LaunchOptions::shared().runStage, 12);
}

}  // namespace
