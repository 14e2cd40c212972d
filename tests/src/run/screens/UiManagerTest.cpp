// The interface of a real run hears the field's announcements: the stage and the banners at a stage
// clear, the end screen at the end; nothing of the run is left listening once its scene has gone.
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameScene.h"
#include "run/field/scene/UiLayer.h"
#include "run/screens/ResultLayer.h"
#include "run/screens/SituationUiLayer.h"
#include "run/screens/TopBar.h"
#include "run/screens/UiManager.h"
#include "support/RunSceneFixture.h"

namespace {

using UiManagerTest = RunSceneFixture;

template <typename T>
size_t childrenOf(const eng::Node* node) {
    size_t count = 0;
    for (const eng::Node* child : node->getChildren()) count += dynamic_cast<const T*>(child) != nullptr;
    return count;
}

TEST_F(UiManagerTest, TheStageClearAndTheEndReachTheInterfaceAndTheRunLeavesNoListener) {
    GameScene* run = startRun(9, 61);
    ASSERT_NE(run, nullptr);
    UiManager* ui = UiManager::ofRun();
    ASSERT_NE(ui, nullptr);
    SituationUiLayer* banners = ui->getSituationUiLayer();
    ASSERT_NE(banners, nullptr);
    EXPECT_EQ(banners->getChildrenCount(), 0u);

    for (Brick* brick : GameDirector::getInstance()->getBrickMng()->getNowBrickVec()) brick->setHp(0);
    frames(1);
    EXPECT_EQ(ui->getTopBar()->getStageNumLabel()->getString(), "10");
    EXPECT_EQ(banners->getChildrenCount(), 2u) << "the record card for 9 and the boss icon for 10";

    run->gameOver();
    EXPECT_EQ(childrenOf<ResultLayer>(run->getUiLayer()), 1u);

    eng::Director::shared().reset();
    GameDirector::getInstance()->cleanManagers();
    RunEvents& events = GameDirector::getInstance()->getRunEvents();
    for (size_t slots : {events.newSavePoint.slotCount(), events.newRecord.slotCount(),
                         events.stageAdvanced.slotCount(), events.bossStage.slotCount(),
                         events.brickDied.slotCount(), events.timeLeft.slotCount(), events.runEnded.slotCount()})
        EXPECT_EQ(slots, 0u);
}

}  // namespace
