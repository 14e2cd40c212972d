#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Layer.h"

namespace eng {
class Menu;
class MenuItemImage;
class Scene;
}
class ListBoard;
class MenuSceneBg;
class ShowMoneyUi;
class ShowPlayerPower;
class StoreLayer;

// The hub between runs: a stage background, the three currencies, the power display, the list board
// and the start, shop and settings buttons. A new one is built at every entry into the menu; it fills
// MenuSceneManager, through which the other screens refresh its displays.
class MenuScene : public eng::Layer {
public:
    static constexpr int kPopUpZOrder = 4321;
    static constexpr int kSplashZOrder = 100000;   // above everything the menu builds under it

    static eng::Scene* createScene();   // a plain scene holding one MenuScene
    static MenuScene* create();         // autoreleased; builds at once unless the splash shows first

    bool init() override;
    void initSplash();
    void generateMenuSceneBg();
    void generateListBoard();
    void generateShowMoneyUi();
    void generateShowPlyerPower();
    void generateBtns();
    void generateRateUs();
    void onStartBtn();
    void onShopBtn();
    void onSettingBtn();
    void goStoreLayer();
    void backStoreLayer();
    // Unlocks the first locked weapon the best stage has reached and reveals it; the reveal's OK runs
    // this again, so weapons unlocked together are revealed one after another.
    void runNewWeaponOpen();
    // The rating prompt, once from best 20, when the last reveal is done and no guidance step is left.
    void rateUsOnce();
    // The first-run guidance: upgrade the normal shuriken (buyTuto), then press start (startTuto);
    // stageSelectTuto starts the stage-select step on its own.
    void startTuto();
    void buyTuto();
    void stageSelectTuto();
    // The shop, settings, reset and tab buttons and list scrolling; the start button on its own.
    void setEnabledControls(bool enabled, bool startEnabled);

    // What the dump reports as open on top of the menu: "menu", or the topmost screen's class name.
    const char* openScreen() const;
    int selectedStage() const;          // the stage a start would use now

    ListBoard* getListBoard() const { return listBoard; }
    ShowMoneyUi* getShowMoneyUi() const { return showMoneyUi; }
    ShowPlayerPower* getShowPlayerPower() const { return showPlayerPower; }
    eng::MenuItemImage* getStartBtn() const { return startBtn; }
    eng::MenuItemImage* getShopBtn() const { return shopBtn; }
    eng::MenuItemImage* getSettingBtn() const { return settingBtn; }
    const char* className() const override { return "MenuScene"; }
    // Takes what the menu's screens ask to show over it (MenuSceneManager::overMenu) while on screen.
    void onEnter() override;

protected:
    MenuScene();
    ~MenuScene() override;

private:
    static void registerDumpSection();
    std::vector<eng::Node*> slidingNodes() const;   // what the store's slide moves

    eng::Size visibleSize;
    // Children, owned by the node tree.
    MenuSceneBg* menuSceneBg = nullptr;
    ListBoard* listBoard = nullptr;
    ShowMoneyUi* showMoneyUi = nullptr;
    ShowPlayerPower* showPlayerPower = nullptr;
    StoreLayer* storeLayer = nullptr;
    eng::MenuItemImage* shopBtn = nullptr;
    eng::MenuItemImage* startBtn = nullptr;
    eng::MenuItemImage* settingBtn = nullptr;
    eng::Menu* btnMenu = nullptr;   // the three buttons
};
