#include "run/screens/ResultLayer.h"

#include <new>

#include "engine/nodes/Label.h"
#include "engine/platform/SettingsStore.h"
#include "common/core/GameData.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/platform/host/DeviceCommunicator.h"
#include "common/style/UiStyle.h"
#include "common/platform/host/GSCommunicator.h"
#include "run/screens/EndScreenReport.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/UserDataDirector.h"
#include "content/tables/StageRules.h"

namespace {

constexpr const char* kSelectStageKey = "selectstagenum";
constexpr float kTitleScale = 1.3125f;
constexpr float kAmountWidth = 190;   // the bonus message must fit its button
constexpr uint8_t kDimmed = 127;

}  // namespace

ResultLayer* ResultLayer::create() {
    auto* layer = new (std::nothrow) ResultLayer();
    return finishCreate(layer, layer && layer->init());
}

bool ResultLayer::init() {
    SoundManager::effectSound("sound/time_out.wav");
    SoundManager::stopBgm();
    isBtnActive = true;
    generateMenu();
    if (!menu) return false;
    dataInit();
    setMultipleBonus();
    generateScreen();
    renewBestScore();
    spawnAction();
    const long long best = UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData();
    if (bestLabel && StageRules::isFinalCleared(best)) bestLabel->setString("BEST FINAL CLEARED");
    scheduleOnce([](float) { SoundManager::playBgm("sound/bgm.mp3", true); }, kMenuMusicDelay, "resultbgm");
    return true;
}

// The stages cleared in this run are those from the start up to the one before the current.
void ResultLayer::dataInit() {
    const GameData* data = GameData::getInstance();
    EndScreenReport::shared().begin("result", data->startStageNum, data->stageNum);
    payRewards(data->startStageNum, data->stageNum - 1, data->stageNum - 1);
}

void ResultLayer::generateLabels() {
    const float w = visibleSize.width, h = visibleSize.height;
    const long long score = GameData::getInstance()->stageNum - 1;
    const long long best = UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData();
    titleLabel = makeLabel(StaticUtils::numCovertDotString(score), 400, {w / 2, h / 2 + 620});
    if (titleLabel) titleLabel->setScale(kTitleScale);
    bestLabel = makeLabel("BEST " + StaticUtils::numCovertDotString(best), 120, {w / 2, h / 2 + 340});
    makeLabel("STAGES CLEARED", 80, {w / 2, h - 100});   // what the big number counts
}

// A line of its own, edged dark: the new best's badge, the total after the bonus.
void ResultLayer::addNote(const std::string& text, float fontSize, float y, eng::Color3B color) {
    if (eng::Label* note = makeLabel(text, fontSize, {visibleSize.width / 2, y})) {
        note->setColor(color);
        note->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);
    }
}

// A new best, saved with the reward, gets the first stage of its block of ten as the save point the
// stage select preselects, written after it; the best, new or not, goes to the leaderboard.
void ResultLayer::renewBestScore() {
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    EndScreenReport& report = EndScreenReport::shared();
    const int stage = GameData::getInstance()->stageNum;
    if (report.bestSaved) {
        const int savePoint = StageRules::savePointOf(stage);
        eng::SettingsStore::shared().setInt(kSelectStageKey, savePoint);
        eng::SettingsStore::shared().flush();
        report.selectStageNum = savePoint;
        addNote("NEW BEST!", 80, visibleSize.height / 2 + 226, UiStyle::knifeYellow);
    }
    if (bestLabel) bestLabel->setString("BEST " + StaticUtils::numCovertDotString(player->maxStage.getData()));
    GSCommunicator::submitScore(static_cast<int>(player->maxStage.getData()), 0);
    report.submitted = true;
}

void ResultLayer::onTitleShown() { SoundManager::effectSound("sound/ingame/result.wav"); }

void ResultLayer::bonusExtras(int kind) {
    for (eng::Label* amount : {shurikenAmountLabel, knifeAmountLabel}) {
        if (!amount) continue;
        const float width = amount->getContentSize().width;
        if (width >= kAmountWidth) amount->setScale(kAmountWidth / width);
    }
    for (eng::Label* multiple : {shurikenMultipleLabel, knifeMultipleLabel})
        if (multiple) multiple->setOpacity(kDimmed);
    // Under the counters (which keep counting the run's reward): what the player holds now.
    const PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    const long long total = kind == 0 ? player->shurikenFragCnt.getData() : player->knifeFragCnt.getData();
    addNote("TOTAL " + StaticUtils::numCovertDotString(total), 56, visibleSize.height / 2 - 190,
            kind == 0 ? UiStyle::shurikenGreen : UiStyle::knifeYellow);
    AnalyticsCommunicator::callAnalyticsEvent("ShowAds", "Complete", kind == 0 ? "get_bonus_shuriken" : "get_bonus_knife");
    SoundManager::effectSound("sound/ingame/ad.wav");
}

void ResultLayer::openLink(const std::string& url) { DeviceCommunicator::goUrlLink(url); }
