/*
 * Runs the splash as a chain of timed steps on one node, each started by the one before it:
 * countdown, wait for the menu's files, consent, start of the advertising modules, hand-over. The
 * timers and actions belong to the layer, so the chain moves on only while it is in the running
 * scene. create() does the set-up; the hand-over callback has to be set after it, because init()
 * clears the callback, and before startCountdown() can run out.
 */
#include "app/SplashLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "modules/crossmarketing/CrossMarketing.h"
#include "modules/userprivacy/UserPrivacy.h"
#include "common/platform/GameSettings.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/platform/host/GSCommunicator.h"
#include "common/platform/host/SupersonicCommunicator.h"
#include "common/tutorial/TutoManager.h"

namespace {

constexpr float kHandOverDelay = 1.0f;
constexpr float kPackageWait = 0.1f;
constexpr const char* kMenuPackage = "menu";

}  // namespace

SplashLayer::SplashLayer() : visibleSize(eng::Director::shared().visibleSize()) {}

SplashLayer* SplashLayer::create() {
    auto* splash = new (std::nothrow) SplashLayer();
    // The allocation gives null on failure instead of throwing; the && then keeps init() from
    // being called on it.
    return finishCreate(splash, splash && splash->init());
}

bool SplashLayer::init() {
    dataInit();
    gameDataInit();
    thirdDataInit();
    generateSpr();
    return true;
}

void SplashLayer::dataInit() {
    // startCountdown() reads this value once, when it builds its action, so a different time has
    // to be set before that call.
    setSplashTime(6.0f);
    cleanCallBack = nullptr;
}

void SplashLayer::gameDataInit() {
    // Every later menu of this launch builds at once.
    GameData::getInstance()->isShowSplash = false;
    // The guidance exists before the first menu builds.
    TutoManager::getInstance();
}

void SplashLayer::thirdDataInit() {
    std::vector<AchievementPopupData> list = {
        {"lunar_1", "Get your first sword", "Should get your first sword."},
        {"lunar_2", "Collect swords more than 30", "should collect swords more than 30."},
        {"lunar_3", "The collecter", "should collect all swords."},
        {"lunar_4", "The first step", "Should get the score more than 1."},
        {"lunar_5", "Over the 50,000", "Should get the score more than 50,000."},
        {"lunar_6", "Over the 100,000", "Should get the score more than 100,000."},
        {"lunar_7", "Over the 500,000", "Should get the score more than 500,000."},
        {"lunar_8", "Over the 1,000,000", "Should get the score more than 1,000,000."},
        {"lunar_9", "First upgrade", "Should upgrade your level 1."},
        {"lunar_10", "Level. MAX", "Should upgrade your level to maximum."},
    };
    std::vector<std::string> ids;
    // Ids pair with the entries above by position: id 0 goes with "lunar_1", id 9 with "lunar_10".
    // Reordering or inserting entries shifts the pairing.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) ids.push_back(GameSettings::achievementId(i));
    GSCommunicator::getInstance()->setAchievements(std::move(list), std::move(ids));

    scheduleOnce([](float) { GSCommunicator::reconnect(); }, 1.0f, "reconnect");
    UserPrivacy::setDebugState(true);
    AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Start", "App Launch");
}

void SplashLayer::generateSpr() {
    splashSprite = eng::Sprite::create(kPicture);
    splashSprite->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(splashSprite);
    eng::Sprite* sprite = splashSprite;
    // The texture changes while the sprite is fully faded out, so the swap is not seen. The second
    // picture is fully visible after 1 + 1 + 1 = 3 s, which leaves it about 3 of the 6 s.
    splashSprite->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(1),
                                                  eng::CallFunc::create([sprite] {
                                                      sprite->setTexture(kSecondPicture);
                                                      sprite->setScale(2.0f);
                                                  }),
                                                  eng::FadeIn::create(1)));
}

void SplashLayer::startCountdown() {
    runAction(eng::Sequence::create(eng::DelayTime::create(getSplashTime()),
                                    eng::CallFunc::create([this] { endWhenTheMenusFilesAreIn(); })));
}

void SplashLayer::endWhenTheMenusFilesAreIn() {
    // A page may still be fetching what the consent pop-up and the menu show: the splash stays until
    // it is in (elsewhere it always is).
    if (!eng::FileUtils::shared().assetPackArrived(kMenuPackage)) {
        // A one-shot timer that arms itself again under the same key, so the check repeats about
        // every 0.1 s until the package is in.
        scheduleOnce([this](float) { endWhenTheMenusFilesAreIn(); }, kPackageWait, "menu files");
        return;
    }
    // Has to come before the call below, which returns at once while the flag is unset.
    setSplashTimeEnd(true);
    splashLayerClean();
}

void SplashLayer::splashLayerClean() {
    if (!splashTimeEnd) return;
    // The rest of the hand-over waits for this callback, which captures the layer, so the layer
    // has to stay in the tree until consent is settled.
    UserPrivacy::initUserPrivacy(GameSettings::gameId(), this, [this](UPResultType) { userPrivacyCallBack(); },
                                 {0, 0});
}

void SplashLayer::userPrivacyCallBack() {
    CrossMarketing::initialize(GameSettings::gameId(), "crossmarketing/img_close.png", "crossmarketing/img_check.png",
                               "crossmarketing/img_navigater.png");
    SupersonicCommunicator::loadSupersonic();
    SupersonicCommunicator::loadAdmob();
    scheduleOnce(
        [this](float) {
            // The callback goes first so that the menu is there before the splash uncovers it.
            // Removal goes last; the scheduler holds the layer while its timer callback runs, so
            // it may remove itself here.
            if (cleanCallBack) cleanCallBack();
            removeFromParent();
        },
        kHandOverDelay, "change next scene");
}
