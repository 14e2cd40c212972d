/*
 * Sets stale values on the shared game data, calls init() and checks that the chosen stage 41
 * replaces start stage 3, while theme and splash flag survive.
 */
#include <gtest/gtest.h>

#include "game/core/GameData.h"

namespace {

TEST(GameData, InitStartsTheRunAtTheChosenStageAndKeepsTheRest) {
    GameData* data = GameData::getInstance();
    ASSERT_EQ(data, GameData::getInstance());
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
}

}  // namespace
