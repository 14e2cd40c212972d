#pragma once
#include "content/SingleTon.h"

class ListBoard;
class MenuScene;
class ShowMoneyUi;
class ShowPlayerPower;
class StoreLayer;

// The menu's displays, reachable from the lists, the store and the reset so that each refreshes what
// its payment changed. Filled by every menu build; a menu or store that goes away clears its own
// pointers (clearMenu, clearStoreLayer), so nothing here ever points at a released node.
class MenuSceneManager : public SingleTon<MenuSceneManager> {
public:
    void init();                    // every field null / false

    void renewShowMoney();          // the money display re-reads the currencies
    void renewList();               // every bar of the list board
    void renewPlayerPower();        // the invested-fragment totals
    void renewStoreLayerList();     // the open store builds its offers again

    void clearMenu(MenuScene* scene);           // that menu is going: forget it and all it holds
    void clearStoreLayer(StoreLayer* store);    // that store is going

    MenuScene* menuScene = nullptr;
    ShowMoneyUi* showMoneyUi = nullptr;
    ListBoard* listBoard = nullptr;
    ShowPlayerPower* showPlayerPower = nullptr;
    StoreLayer* storeLayer = nullptr;
    bool isShowStore = false;
};
