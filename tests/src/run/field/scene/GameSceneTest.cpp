#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/bricks/SolarSystemBrick.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/weapons/WeaponManager.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameScene.h"
#include "support/RunSceneFixture.h"
#include "run/screens/TopBar.h"
#include "run/screens/UiManager.h"
#include "content/userdata/UserDataDirector.h"

namespace {

class GameSceneTest : public RunSceneFixture {
protected:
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

// The guidance orders the run it guides; the scene obeys from its build until the run is left.
TEST_F(GameSceneTest, AGuidedRunObeysTheGuidanceOrdersUntilItIsLeft) {
    TutoManager::getInstance()->setIsFirstGame(false);
    GameScene* run = startRun(1, 61);
    ASSERT_NE(run, nullptr);
    PlayerManager* player = GameDirector::getInstance()->getPlayerMng();
    const WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng();
    EXPECT_TRUE(run->getIsTuto()) << "ordered at its build";
    EXPECT_TRUE(player->getArrowBlock());
    EXPECT_TRUE(player->getControlBlock());

    RunGuide::Orders& orders = TutoManager::getInstance()->orders();
    orders.stop.emit(true);
    EXPECT_TRUE(run->getIsStop());
    orders.stop.emit(false);
    orders.controlBlock.emit(false);
    EXPECT_FALSE(player->getControlBlock());
    const size_t before = weapons->getUserWeaponVec().size();
    orders.addWeapon.emit(11);
    ASSERT_EQ(weapons->getUserWeaponVec().size(), before + 1);
    EXPECT_EQ(weapons->getUserWeaponVec().back().type, 11);

    run->abandon();
    orders.stop.emit(true);
    orders.arrowBlock.emit(false);
    EXPECT_FALSE(run->getIsStop()) << "a run left hears no more orders";
    EXPECT_TRUE(player->getArrowBlock());
    EXPECT_FALSE(TutoManager::getInstance()->getNowFirstGame());
}

// The burst of every stage advance is the run's largest picture set: built with the run, it is not
// decoded in the middle of play, in the frame of the first advance.
TEST_F(GameSceneTest, TheZoomBurstsFramesAreDecodedBeforeTheRunsFirstFrame) {
    eng::TextureCache::shared().removeAllTextures();
    startRun(1, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(eng::TextureCache::shared().getTextureForKey("texture/gamescene/effect/zoom/" + std::to_string(i) + ".png"),
                  nullptr)
            << i;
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
    EXPECT_FLOAT_EQ(UiManager::ofRun()->getTopBar()->getPositionX(), -1242.0f);
}

}  // namespace
