#pragma once
#include "content/SingleTon.h"

class ListBoard;
class MenuScene;
class ShowMoneyUi;
class ShowPlayerPower;
class StoreLayer;

// The current menu and its displays, and whether the store is open. Filled by every menu build; a
// menu or store that goes away clears its own pointers (clearMenu, clearStoreLayer), so nothing here
// ever points at a released node. Screens read it for the menu to put their questions on and for the
// store's state; none refreshes another through it (the displays listen to the Wallet).
class MenuSceneManager : public SingleTon<MenuSceneManager> {
public:
    void init();                    // every field null / false

    void clearMenu(MenuScene* scene);           // that menu is going: forget it and all it holds
    void clearStoreLayer(StoreLayer* store);    // that store is going

    MenuScene* menuScene = nullptr;
    ShowMoneyUi* showMoneyUi = nullptr;
    ListBoard* listBoard = nullptr;
    ShowPlayerPower* showPlayerPower = nullptr;
    StoreLayer* storeLayer = nullptr;
    bool isShowStore = false;
};
