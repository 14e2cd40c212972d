#include "menu/MenuSceneManager.h"

void MenuSceneManager::init() {
    menuScene = nullptr;
    showMoneyUi = nullptr;
    listBoard = nullptr;
    showPlayerPower = nullptr;
    storeLayer = nullptr;
    isShowStore = false;
}

void MenuSceneManager::clearMenu(MenuScene* scene) {
    if (scene == nullptr || scene != menuScene) return;
    init();
}

void MenuSceneManager::clearStoreLayer(StoreLayer* store) {
    if (store == nullptr || store != storeLayer) return;
    storeLayer = nullptr;
    isShowStore = false;
}
