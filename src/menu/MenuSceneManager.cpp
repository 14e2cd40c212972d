/*
 * Holds the current menu's pointers and passes covering nodes to the menu, or to a scene if none
 * listens.
 */
#include "menu/MenuSceneManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void MenuSceneManager::init() {
    menuScene = nullptr;
    showMoneyUi = nullptr;
    listBoard = nullptr;
    showPlayerPower = nullptr;
    storeLayer = nullptr;
    isShowStore = false;
}

void MenuSceneManager::clearMenu(MenuScene* scene) {
    // If a newer menu has registered by now, the old one's farewell must not wipe its fields.
    if (scene == nullptr || scene != menuScene) return;
    init();
}

void MenuSceneManager::clearStoreLayer(StoreLayer* store) {
    if (store == nullptr || store != storeLayer) return;
    storeLayer = nullptr;
    isShowStore = false;
}

void MenuSceneManager::showOverMenu(eng::Node* node, int zOrder, eng::Node* asker) {
    if (node == nullptr) return;
    // A listener takes over the node completely, so it must not be added to a scene as well.
    if (overMenu.slotCount() > 0) {
        overMenu.emit(node, zOrder);
        return;
    }
    eng::Node* scene = asker ? asker->getScene() : nullptr;
    if (scene == nullptr) scene = eng::Director::shared().runningScene();
    if (scene) scene->addChild(node, zOrder);
}
