/*
 * Builds the top bar when the run gets ready and forwards the stage and the time left to it.
 * Updates that come before gameReady, or after a failed create, are dropped by the null tests.
 */
#include "ui/ingame/UiManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "game/core/GameData.h"
#include "ui/ingame/TopBar.h"

void UiManager::gameReady() {
    generateTopBar();
    if (topBar) topBar->renewStage(1, GameData::getInstance()->stageNum);
}

void UiManager::generateTopBar() {
    topBar = TopBar::create();
    if (topBar) target->addChild(topBar, 0);
}

void UiManager::renewStageNum(int stage) {
    if (topBar) topBar->renewStage(1, stage);
}

void UiManager::renewTimeLabel(float leftTime) {
    if (topBar) topBar->renewLeftTime(leftTime);
}

void UiManager::gameOver(bool isClear) {
    (void)isClear;     // the result and clear screens come with the next screens
    if (!topBar) return;
    // The bar waits 1 second, then moves one screen width left in 0.3 seconds.
    topBar->runAction(eng::Sequence::create(
        eng::DelayTime::create(kSlideDelay),
        eng::EaseExponentialInOut::create(eng::MoveBy::create(kSlideTime, {-visibleSize.width, 0}))));
}
