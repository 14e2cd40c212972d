#include "app/AppDelegate.h"

#include "app/AppSceneFlow.h"
#include "app/LaunchOptions.h"
#include "app/SplashLayer.h"
#include "modules/crossmarketing/CrossMarketing.h"
#include "modules/userprivacy/UserPrivacySettings.h"
#include "common/platform/CrossPromotion.h"
#include "common/platform/PrivacySettings.h"
#include "common/platform/StartupSplash.h"
#include "common/platform/host/DesktopHost.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameScene.h"
#include "run/screens/UiManager.h"
#include "common/platform/GameSettings.h"
#include "common/platform/SoundManager.h"
#include "common/tutorial/TutoManager.h"
#include "menu/MenuScene.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataDirector.h"

eng::AppInfo AppDelegate::appInfo() {
    eng::AppInfo info;
    info.name = "skirmora";
    info.windowTitle = "Skirmora";          // the product's name, as a player sees it in the task bar
    info.windowIcon = "icon/skirmora.png";  // 256 × 256
    info.dataDirName = "skirmora";
    info.settingsBanner = "Skirmora settings, written by the game";
    info.userAgent = "skirmora";
    info.options = LaunchOptions::declare();
    info.version = kVersion;
    // What a replay carries of the player: the database and the key-value settings.
    info.stateFiles = {UserData::kFileName, eng::SettingsStore::kFileName};
    return info;
}

void AppDelegate::initContextAttributes(eng::WindowOptions& options) {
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
    // Links open in the user's browser only when there is a window to come back to.
    DesktopHost::setOpensLinks(!eng::Application::shared().options().headless);
    // The run record first: the dump's sections follow the order their owners came up in.
    GameData* gameData = GameData::getInstance();
    if (!UserDataDirector::getInstance()->init()) return false;
    SoundManager::registerDumpSection();
    TutoManager::getInstance()->init();

    gameData->bgThemeNum = GameData::drawBgTheme();
    gameData->isShowSplash = true;

    // The launch count is the first write: a file it cannot write (the count held at its largest writes
    // nothing, so read-only is checked too) would lose every run played on it.
    const UserData* data = UserData::getInstance();
    if (data->isReadOnly() || !UserDataDirector::getInstance()->countLaunch()) {
        if (data->isReadOnly())
            eng::log(eng::LogLevel::Error, "Can't save to %s: the file is read-only. Let the game write it (or move it away to start anew) and start again.",
                     data->databasePath().c_str());
        else
            eng::log(eng::LogLevel::Error, "Can't save to %s: nothing could be written there, so no progress would be kept.",
                     data->databasePath().c_str());
        return false;
    }

    static AppSceneFlow sceneFlow;
    SceneFlow::bind(&sceneFlow);
    UiManager::bindToRun();
    bindModules();

    if (const std::optional<int> runStage = LaunchOptions::shared().runStage) {
        // A run chosen on the command line: no menu, no guided first run (set in memory only, so the
        // stored guidance is left as it was).
        gameData->stageNum = *runStage;
        TutoManager::getInstance()->setIsFirstGame(true);
        eng::Scene* run = GameScene::createScene();
        if (!run) return false;
        eng::Director::shared().runWithScene(run);
        return true;
    }
    eng::Director::shared().runWithScene(MenuScene::createScene());
    return true;
}

void AppDelegate::bindModules() {
    static UserPrivacySettings privacySettings;
    PrivacySettings::bind(&privacySettings);
    CrossPromotion::bindLogin([] { CrossMarketing::loginCrossmarketing(); });
    StartupSplash::bind([](std::function<void()> handOver) -> eng::Node* {
        SplashLayer* splash = SplashLayer::create();
        if (!splash) return nullptr;
        splash->setCleanCallBack(std::move(handOver));
        splash->startCountdown();
        return splash;
    });
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::shared().stopMainLoop();
    // No frame runs while in the background, so the frame-start write would wait until the return,
    // or never come if the system ends the game meanwhile.
    eng::SettingsStore::shared().flush();
}

void AppDelegate::applicationWillEnterForeground() { eng::Director::shared().startMainLoop(); }
