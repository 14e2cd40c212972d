/*
 * Checks what re-initialising the shared GameData record resets, what it leaves alone, and how the
 * record appears in the state dump.
 */
#include <gtest/gtest.h>

#include "engine/platform/StateDump.h"
#include "common/core/GameData.h"

namespace {

TEST(GameData, InitStartsTheRunAtTheChosenStageAndKeepsTheRest) {
    GameData* data = GameData::getInstance();
    ASSERT_EQ(data, GameData::getInstance());
    // Each field gets a value that shows what init() does to it: the start stage goes from 3 to
    // 41, the record count from 7 to 0, and the theme stays 4.
    data->stageNum = 41;
    data->startStageNum = 3;
    data->newRecordCnt = 7;
    data->bgThemeNum = 4;
    data->isShowSplash = true;

    EXPECT_TRUE(data->init());

    EXPECT_EQ(data->startStageNum, 41);
    EXPECT_EQ(data->stageNum, 41);
    EXPECT_EQ(data->newRecordCnt, 0);
    EXPECT_EQ(data->bgThemeNum, 4);
    EXPECT_TRUE(data->isShowSplash);
    // The record is the dump's "gameData" section from its first use.
    EXPECT_NE(eng::StateDump::json().find(R"("gameData":{"stageNum":41,"startStageNum":41,"bgThemeNum":4,)"
                                          R"("newRecordCnt":0,"isShowSplash":true})"),
              std::string::npos)
        << eng::StateDump::json();
}

}  // namespace
