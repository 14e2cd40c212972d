#pragma once
#include "content/SingleTon.h"
#include "engine/base/Signal.h"

namespace eng {
class Node;
}
class ListBoard;
class MenuScene;
class ShowMoneyUi;
class ShowPlayerPower;
class StoreLayer;

// The current menu and its displays, and whether the store is open. Filled by every menu build; a
// menu or store that goes away clears its own pointers (clearMenu, clearStoreLayer), so nothing here
// ever points at a released node. Screens read it for the store's state and ask through it for their
// questions and flashes to cover the whole menu; none refreshes another through it (the displays listen
// to the Wallet).
class MenuSceneManager : public SingleTon<MenuSceneManager> {
public:
    void init();                    // every field null / false

    // Puts `node` over the whole menu at `zOrder`: the menu on screen takes it (it listens to
    // `overMenu`); with no menu listening (a screen shown on its own) it goes on `asker`'s scene, or
    // the running scene.
    void showOverMenu(eng::Node* node, int zOrder, eng::Node* asker);
    eng::Signal<eng::Node*, int> overMenu;

    void clearMenu(MenuScene* scene);           // that menu is going: forget it and all it holds
    void clearStoreLayer(StoreLayer* store);    // that store is going

    MenuScene* menuScene = nullptr;
    ShowMoneyUi* showMoneyUi = nullptr;
    ListBoard* listBoard = nullptr;
    ShowPlayerPower* showPlayerPower = nullptr;
    StoreLayer* storeLayer = nullptr;
    bool isShowStore = false;
};
