#include "app/AppDelegate.h"

#include "app/AppSceneFlow.h"
#include "app/GameStateDump.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/GameData.h"
#include "platform/GameSettings.h"
#include "platform/SoundManager.h"
#include "ui/menu/MenuScene.h"
#include "userdata/UserDataDirector.h"

void AppDelegate::initContextAttributes(eng::WindowOptions& options) {
    options.title = "kelmdrift";
    options.redBits = options.greenBits = options.blueBits = options.alphaBits = 8;
    options.depthBits = 24;
    options.stencilBits = 8;
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The design resolution (1242 × 2208, show-all), the 60 fps frame interval and the screen kept on
    // are the shell's own settings.
    std::string error;
    if (!GameSettings::load(eng::Application::shared().options().configFile, &error)) {
        eng::log(eng::LogLevel::Error, "%s", error.c_str());
        return false;
    }
    if (!UserDataDirector::getInstance()->init()) return false;
    eng::Application::shared().setStateProvider(gameStateJson);
    SoundManager::registerDumpSection();

    GameData* gameData = GameData::getInstance();
    gameData->bgThemeNum = GameData::drawBgTheme();
    gameData->isShowSplash = true;

    SystemUserDataManager* system = UserDataDirector::getInstance()->getSystemDataMng();
    system->setRunCnt(system->getRunCnt() + 1);
    system->saveRunCntData();

    static AppSceneFlow flow;
    SceneFlow::bind(&flow);
    eng::Director::shared().runWithScene(MenuScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::shared().stopMainLoop();
    // No frame runs while in the background, so the frame-start write would wait until the return,
    // or never come if the system ends the game meanwhile.
    eng::SettingsStore::shared().flush();
}

void AppDelegate::applicationWillEnterForeground() { eng::Director::shared().startMainLoop(); }
