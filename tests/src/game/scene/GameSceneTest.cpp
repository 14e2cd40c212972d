#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/bricks/BrickManager.h"
#include "game/bricks/SolarSystemBrick.h"
#include "game/core/GameData.h"
#include "game/scene/GameDirector.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/TopBar.h"
#include "ui/ingame/UiManager.h"
#include "support/TempDir.h"
#include "tutorial/TutoManager.h"
#include "userdata/UserDataDirector.h"

namespace {

// A real run in a real game scene, with the player data in a fresh directory; frames by hand.
class GameSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(dataDir.path().empty());
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        eng::FileUtils::shared().setWritablePath(dataDir.path());
        eng::SettingsStore::shared().reload();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
        TutoManager::getInstance()->setIsFirstGame(true);
        eng::Director::shared().reset();
    }
    void TearDown() override {
        eng::Director::shared().reset();
        eng::SettingsStore::shared().flush();
        eng::FileUtils::shared().setAssetRoot("");
    }

    GameScene* startRun(int stage) {
        GameData::getInstance()->stageNum = stage;
        eng::Director::shared().runWithScene(GameScene::createScene());
        frames(1);
        return GameScene::running();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::shared().mainLoop(kFrame);
    }
    static SolarSystemBrick* finalBoss() {
        for (Brick* brick : GameDirector::getInstance()->getBrickMng()->getNowBrickVec())
            if (auto* boss = dynamic_cast<SolarSystemBrick*>(brick)) return boss;
        return nullptr;
    }
    // Empties every page but the last (page 1; 0 is dead).
    static void turnToLastPage(SolarSystemBrick* boss) {
        for (int i = 0; i < 20 && boss->getTransCnt() > 1; ++i) {
            boss->damaged(1e30f);
            boss->checkDie();
        }
    }

    TempDir dataDir;
};

TEST_F(GameSceneTest, TheClockStartsOneSecondAfterTheSceneAndEndsTheRunAtZero) {
    GameScene* run = startRun(1);
    ASSERT_NE(run, nullptr);
    frames(58);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Ready);
    EXPECT_EQ(run->getLeftTime(), 30.0f);
    frames(3);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Playing);
    EXPECT_LT(run->getLeftTime(), 30.0f);

    // A tutorial freeze stops the clock and every manager.
    run->setIsStop(true);
    const float frozenAt = run->getLeftTime();
    frames(30);
    EXPECT_EQ(run->getLeftTime(), frozenAt);
    run->setIsStop(false);

    // One long frame longer than the time left ends the run in that frame, at zero.
    eng::Director::shared().mainLoop(0.25f);
    frames(1);
    while (run->getPhase() == GameScene::Phase::Playing && run->getLeftTime() > 0.2f) frames(1);
    eng::Director::shared().mainLoop(0.25f);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Over);
    EXPECT_EQ(run->getLeftTime(), 0.0f);
    EXPECT_FALSE(run->getIsPlaying());
}

TEST_F(GameSceneTest, ClearingTheFinalBossEndsTheRunAsCleared) {
    GameScene* run = startRun(5001);
    frames(61);
    SolarSystemBrick* boss = finalBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(GameDirector::getInstance()->getBrickMng()->getNowBrickVec().size(), 1u);
    turnToLastPage(boss);
    frames(2);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Playing);
    EXPECT_FALSE(boss->checkDie());
    boss->damaged(1e30f);
    frames(2);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Cleared);
    EXPECT_GT(run->getLeftTime(), 0.0f);
}

// The clock runs out in the very frame the final stage is cleared: the run ends once, as cleared.
TEST_F(GameSceneTest, AClearWinsOverATimeOutInTheSameFrame) {
    GameScene* run = startRun(5001);
    frames(61);
    SolarSystemBrick* boss = finalBoss();
    ASSERT_NE(boss, nullptr);
    turnToLastPage(boss);
    while (run->getPhase() == GameScene::Phase::Playing && run->getLeftTime() > kFrame) frames(1);
    ASSERT_EQ(run->getPhase(), GameScene::Phase::Playing) << "left " << run->getLeftTime();
    boss->damaged(1e30f);
    frames(1);
    EXPECT_EQ(run->getLeftTime(), 0.0f);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Cleared);
    // Ended once: the top bar slid away once, by one screen width.
    frames(90);
    EXPECT_EQ(run->getPhase(), GameScene::Phase::Cleared);
    EXPECT_FLOAT_EQ(GameDirector::getInstance()->getUiMng()->getTopBar()->getPositionX(), -1242.0f);
}

}  // namespace
