#include "app/AppSceneFlow.h"

#include "app/StagePlaceholderScene.h"
#include "engine/scene/Director.h"
#include "game/core/GameData.h"
#include "ui/menu/MenuScene.h"

void AppSceneFlow::showGame() {
    eng::Director::shared().replaceSceneCrossFade(StagePlaceholderScene::create(GameData::getInstance()->stageNum),
                                                  kTransitionTime);
}

void AppSceneFlow::showMenu() {
    eng::Director::shared().replaceSceneSlideInRight(MenuScene::createScene(), kTransitionTime);
}
