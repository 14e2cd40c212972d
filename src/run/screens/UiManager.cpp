/*
 * Connects the events of a run to its interface. The constructor subscribes to stage, clock and
 * end, gameReady builds the top bar and the banner layer on the target, and the handlers forward
 * later values to the bar. The end of the run slides both away and opens one end screen above
 * them.
 */
#include "run/screens/UiManager.h"

#include "common/core/GameData.h"
#include "run/field/scene/GameDirector.h"
#include "run/screens/ClearLayer.h"
#include "run/screens/ResultLayer.h"
#include "run/screens/SituationUiLayer.h"
#include "run/screens/TopBar.h"

void UiManager::bindToRun() {
    GameDirector::getInstance()->setUiMaker([] { return std::make_unique<UiManager>(); });
}

UiManager* UiManager::ofRun() { return dynamic_cast<UiManager*>(GameDirector::getInstance()->getUiMng()); }

UiManager::UiManager() {
    RunEvents& events = GameDirector::getInstance()->getRunEvents();
    // The handlers capture this, so the connections are kept in a member that lives as long as the
    // manager.
    listening.push_back(events.stageAdvanced.connect([this](int stage) { renewStageNum(stage); }));
    listening.push_back(events.timeLeft.connect([this](float leftTime) { renewTimeLabel(leftTime); }));
    listening.push_back(events.runEnded.connect([this](bool isClear) { gameOver(isClear); }));
}

void UiManager::gameReady() {
    generateTopBar();
    generateSituationLayer();
    // A stage announced before the bar existed was dropped by the null test in renewStageNum, so
    // the current one is fetched here.
    if (topBar) topBar->renewStage(1, GameData::getInstance()->stageNum);
}

void UiManager::generateTopBar() {
    topBar = TopBar::create();
    if (topBar) target->addChild(topBar, 0);
}

void UiManager::generateSituationLayer() {
    situationUiLayer = SituationUiLayer::create();
    if (situationUiLayer) target->addChild(situationUiLayer, kSituationZOrder);
}

void UiManager::renewStageNum(int stage) {
    if (topBar) topBar->renewStage(1, stage);
}

void UiManager::renewTimeLabel(float leftTime) {
    if (topBar) topBar->renewLeftTime(leftTime);
}

void UiManager::gameOver(bool isClear) {
    if (isGameOver) return;
    // Set before the screens are built, so a call that arrives while they are being built already
    // returns above.
    isGameOver = true;
    // The banners of the last stage go with the top bar instead of lingering over the end screen.
    if (topBar) topBar->runAction(slideOffLeft(visibleSize.width));
    if (situationUiLayer) situationUiLayer->runAction(slideOffLeft(visibleSize.width));
    if (isClear) generateClearLayer();
    else generateResultLayer();
}

// The screens pay as they are built, in the frame the run ends.
void UiManager::generateResultLayer() {
    if (ResultLayer* layer = ResultLayer::create()) target->addChild(layer, kResultZOrder);
}

void UiManager::generateClearLayer() {
    if (ClearLayer* layer = ClearLayer::create()) target->addChild(layer, kClearZOrder);
}
