#include "menu/MenuSceneManager.h"

#include "menu/ListBoard.h"
#include "menu/ShowMoneyUi.h"
#include "menu/ShowPlayerPower.h"
#include "menu/StoreLayer.h"

void MenuSceneManager::init() {
    menuScene = nullptr;
    showMoneyUi = nullptr;
    listBoard = nullptr;
    showPlayerPower = nullptr;
    storeLayer = nullptr;
    isShowStore = false;
}

void MenuSceneManager::renewShowMoney() {
    if (showMoneyUi) showMoneyUi->renewLabels();
}

void MenuSceneManager::renewList() {
    if (listBoard) listBoard->renewLists();
}

void MenuSceneManager::renewPlayerPower() {
    if (showPlayerPower) showPlayerPower->renewLabel();
}

void MenuSceneManager::renewStoreLayerList() {
    if (storeLayer) storeLayer->renew();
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
