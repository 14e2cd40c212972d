/*
 * Swaps the running scene between run and menu: the run cross-fades in, and the current scene
 * stays if none could be created; the menu slides in.
 */
#include "app/AppSceneFlow.h"

#include "engine/scene/Director.h"
#include "run/field/scene/GameScene.h"
#include "menu/MenuScene.h"

void AppSceneFlow::showGame() {
    if (eng::Scene* scene = GameScene::createScene())
        eng::Director::shared().replaceSceneCrossFade(scene, kTransitionTime);
}

void AppSceneFlow::showMenu() {
    eng::Director::shared().replaceSceneSlideInRight(MenuScene::createScene(), kTransitionTime);
}
