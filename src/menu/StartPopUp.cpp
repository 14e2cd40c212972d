/*
 * Assembles the stage start pop-up and starts a run at the stage chosen on its board. Touches on
 * the pop-up are handed on to the board, which keeps the selection; the pop-up reads it when the
 * start button is pressed. The start then goes through a fixed sequence: guard, tutorial step,
 * stage number, scene change, analytics and sound.
 */
#include "menu/StartPopUp.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/SettingsStore.h"
#include "common/core/GameData.h"
#include "common/core/SceneFlow.h"
#include "common/platform/SoundManager.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/tutorial/MenuGuide.h"
#include "menu/StageSelectBoard.h"
#include "menu/StartPopUpProgress.h"
#include "common/style/UiStyle.h"

StartPopUp* StartPopUp::create() {
    auto* popUp = new (std::nothrow) StartPopUp();
    return finishCreate(popUp, popUp && popUp->init());
}

bool StartPopUp::typeInit() {
    generateStageSelectBoard();
    generateBotBg();
    generateProgress();
    generateStartBtn();
    getTopLabel()->setString("STAGE");
    return true;
}

void StartPopUp::generateStageSelectBoard() {
    stageSelectBoard = StageSelectBoard::create();
    stageSelectBoard->setPosition(0, 0);
    getBaseNode()->addChild(stageSelectBoard, 20);
}

void StartPopUp::generateBotBg() {
    // Its bottom edge meets the bottom of the doubled pop-up background.
    botBg = eng::Sprite::create("texture/menuscene/stage/botbg.png");
    const float baseHeight = getBaseBg()->getContentSize().height;
    botBg->setPosition(0, botBg->getContentSize().height / 2 - baseHeight);
    getBaseNode()->addChild(botBg, 1);
}

void StartPopUp::generateProgress() {
    progress = StartPopUpProgress::create();
    progress->setPosition(0, -650);
    getBaseNode()->addChild(progress, 111);
}

void StartPopUp::generateStartBtn() {
    const float baseHeight = getBaseBg()->getContentSize().height;
    startBtn = eng::MenuItemImage::create("texture/menuscene/startbtn.png", "texture/menuscene/startbtn_s.png",
                                          [this] { onStartBtn(); });
    // The button sits 40 units above the bottom edge of the doubled background, which lies at
    // -baseHeight.
    startBtn->setPosition(120, 40 - baseHeight);
    eng::MenuFocus::shared().offer(startBtn);
    eng::Menu* menu = eng::Menu::createWithArray({startBtn});
    menu->setPosition(0, 0);
    getBaseNode()->addChild(menu, 100);
}

// The board's answer is returned as it is, so the board decides whether the touch is taken.
bool StartPopUp::onTouchBegan(eng::Touch& touch) { return stageSelectBoard->onTouchBegan(touch); }

void StartPopUp::onTouchMoved(eng::Touch& touch) { stageSelectBoard->onTouchMoved(touch); }

void StartPopUp::onTouchEnded(eng::Touch& touch) { stageSelectBoard->onTouchEnded(touch); }

void StartPopUp::onStartBtn() {
    // One start per pop-up: a second tap before the scene changes would start a second run.
    if (!tapGuard.pass() || isStarting) return;
    isStarting = true;
    MenuGuide* guide = MenuGuide::shared();
    // Closes the tutorial's select-and-start step if it is the current one, before the menu is
    // left.
    if (guide->getNowSelectAndStart()) guide->endStageSelectAndStart();

    const int stage = stageSelectBoard->getSelectStage();
    // Set before showGame, so that the stage number is in place when the game is requested. The
    // steps after that call use locals and shared services, not the pop-up's members.
    GameData::getInstance()->stageNum = stage;
    if (SceneFlow* flow = SceneFlow::shared()) flow->showGame();

    const std::string number = std::to_string(stage);
    AnalyticsCommunicator::callAnalyticsEvent("Stage", "Complete", "start_" + number);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    // The stage number is part of the key, as in firststart21, so the first-start event is sent
    // once per stage for as long as the settings are kept, while the start event above goes out on
    // each run.
    const std::string firstKey = "firststart" + number;
    if (!store.getBool(firstKey, false)) {
        store.setBool(firstKey, true);
        AnalyticsCommunicator::callAnalyticsEvent("Stage", "Complete", "startfirst_" + number);
    }
    SoundManager::effectSound(UiStyle::clickSound);
}
