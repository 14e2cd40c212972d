#pragma once
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameScene.h"
#include "run/screens/UiManager.h"
#include "support/TempDir.h"
#include "common/tutorial/TutoManager.h"
#include "content/userdata/UserDataDirector.h"

// A real run in a real game scene, with the player data in a fresh directory and the real assets;
// frames by hand.
class RunSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(dataDir.path().empty());
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
        eng::FileUtils::shared().setWritablePath(dataDir.path());
        eng::SettingsStore::shared().reload();
        ASSERT_TRUE(UserDataDirector::getInstance()->init());
        TutoManager::getInstance()->setIsFirstGame(true);
        UiManager::bindToRun();
        eng::Director::shared().reset();
    }
    void TearDown() override {
        eng::Director::shared().reset();
        eng::SettingsStore::shared().flush();
        eng::FileUtils::shared().setAssetRoot("");
    }

    // The run at `stage`, after `frameCnt` frames (61 take it past its one-second start).
    GameScene* startRun(int stage, int frameCnt = 1) {
        GameData::getInstance()->stageNum = stage;
        eng::Director::shared().runWithScene(GameScene::createScene());
        frames(frameCnt);
        return GameScene::running();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::shared().mainLoop(kFrame);
    }

    TempDir dataDir;
};
