#include "app/AppSceneFlow.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameScene.h"

void AppSceneFlow::showGame() {
    if (eng::Scene* scene = GameScene::createScene())
        eng::Director::shared().replaceSceneCrossFade(scene, kTransitionSeconds);
}

void AppSceneFlow::showMenu() {
    eng::Director::shared().replaceSceneSlideInRight(eng::Scene::create(), kTransitionSeconds);
}
