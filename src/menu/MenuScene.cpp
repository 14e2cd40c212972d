/*
 * Builds the main menu and runs what opens over it: pop-ups, the store, weapon reveals, the rating
 * prompt and the guidance. create either calls init at once or leaves that to the splash, so the
 * menu's nodes may not exist yet when create returns. init builds the nodes, publishes them in
 * MenuSceneManager, then starts the guidance and the chain of reveals that ends in rateUsOnce.
 * Screens are children of this layer told apart by z-order and name, which both the double-tap
 * checks and openScreen depend on.
 */
#include "menu/MenuScene.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "content/tables/LevelDataUtil.h"
#include "common/core/GameData.h"
#include "common/platform/CrossPromotion.h"
#include "common/platform/StartupSplash.h"
#include "common/platform/SoundManager.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/platform/host/DeviceCommunicator.h"
#include "common/tutorial/MenuGuide.h"
#include "menu/GetNewWeaponUi.h"
#include "menu/ListBoard.h"
#include "menu/MenuSceneBg.h"
#include "menu/MenuSceneManager.h"
#include "menu/ShowMoneyUi.h"
#include "menu/ShowPlayerPower.h"
#include "menu/StageSelectBoard.h"
#include "menu/StartPopUp.h"
#include "menu/StoreLayer.h"
#include "menu/SystemSettingPopUp.h"
#include "common/style/UiStyle.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kMenuPath = "texture/menuscene/";
// Also the lower limit in openScreen: a child below this order counts as part of the menu, so a
// new screen needs at least this value.
constexpr int kRateZOrder = 111;
constexpr int kRevealZOrder = 1111;
constexpr int kStoreZOrder = 99999;
// Shared by the slide and by the delay before the store is removed; the two must stay equal or the
// store would vanish early or linger.
constexpr float kStoreSlideTime = 0.5f;
constexpr int kRatePromptStage = 20;
constexpr int kGuideZOrder = 1111;
constexpr int kGuideOverPopUpZOrder = 4400;
constexpr const char* kSettingName = "SystemSettingPopUp";

std::string menuPicture(const char* name) { return std::string(kMenuPath) + name; }

eng::Action* slideStore(float dy) {
    return eng::EaseExponentialInOut::create(eng::MoveBy::create(kStoreSlideTime, {0, dy}));
}

}  // namespace

MenuScene::MenuScene() : visibleSize(eng::Director::shared().visibleSize()) {}

MenuScene::~MenuScene() { MenuSceneManager::getInstance()->clearMenu(this); }

eng::Scene* MenuScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    MenuScene* layer = MenuScene::create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

MenuScene* MenuScene::create() {
    auto* scene = new (std::nothrow) MenuScene();
    if (scene == nullptr) return nullptr;
    // With the splash, the scene is handed out before the menu is built, and init runs from the
    // splash's callback.
    if (GameData::getInstance()->isShowSplash) scene->initSplash();
    else if (!scene->init()) return finishCreate(scene, false);
    return finishCreate(scene, true);
}

void MenuScene::initSplash() {
    // The splash hands over to init when it ends; without a splash layer the menu builds at once.
    eng::Node* splash = StartupSplash::create([this] { init(); });
    if (!splash) {
        init();
        return;
    }
    addChild(splash, kSplashZOrder);
}

bool MenuScene::init() {
    AnalyticsCommunicator::callAnalytics("MAINSCENE");
    GameData::getInstance()->bgThemeNum = GameData::drawBgTheme();
    MenuGuide::shared()->loadData();
    SoundManager::effectSound(SoundManager::kSentinel);
    // Music already playing is left alone, so coming back to the menu does not start the track
    // again.
    if (!SoundManager::isPlayBgm()) {
        SoundManager::stopBgm();
        SoundManager::playBgm("sound/bgm.mp3", true);
    }

    // slidingNodes and backStoreLayer take a non-null pointer to mean that the store is up, so it
    // has to start out null.
    storeLayer = nullptr;
    generateMenuSceneBg();
    generateListBoard();
    generateShowMoneyUi();
    generateShowPlyerPower();
    generateBtns();

    // Published before the guidance and reveals start, and before the dump section is registered,
    // since that section reads these pointers.
    MenuSceneManager* manager = MenuSceneManager::getInstance();
    manager->init();
    manager->menuScene = this;
    manager->showMoneyUi = showMoneyUi;
    manager->listBoard = listBoard;
    manager->showPlayerPower = showPlayerPower;
    registerDumpSection();

    // Needs the buttons and the list board, which it may switch off at once, so it runs after all
    // the generate calls.
    buyTuto();
    runNewWeaponOpen();
    CrossPromotion::loginCrossmarketing();
    return true;
}

void MenuScene::onEnter() {
    eng::Layer::onEnter();
    // Lets other parts of the menu put a node on this layer at an order they choose, without
    // knowing this class.
    listen(MenuSceneManager::getInstance()->overMenu, [this](eng::Node* node, int zOrder) { addChild(node, zOrder); });
}

// After the reveals, never over one: two modal screens at once would show each other's buttons. Nor
// while the menu guidance has a step to show (a best past 20 with the settings file lost): its caption
// would stand over the prompt, which would hold the controls the caption points at; the prompt comes
// at a later menu. The flag is saved before the prompt shows, so closing the game on it never brings
// it back.
void MenuScene::rateUsOnce() {
    SystemUserDataManager* system = UserDataDirector::getInstance()->getSystemDataMng();
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    // A best stage of 19 stops here and 20 goes on; once the flag is set, the stage no longer
    // matters.
    if (system->getRateUs() || player->maxStage.getData() < kRatePromptStage) return;
    if (!MenuGuide::shared()->menuStepsDone()) return;
    system->setRateUs(true);
    system->saveRateUs();
    generateRateUs();
}

void MenuScene::generateMenuSceneBg() {
    menuSceneBg = MenuSceneBg::create();
    menuSceneBg->setPosition(0, 0);
    addChild(menuSceneBg, 0);
}

void MenuScene::generateListBoard() {
    listBoard = ListBoard::create();
    listBoard->setPosition(visibleSize.width / 2, visibleSize.height / 2 - 325);
    addChild(listBoard, 0);
}

void MenuScene::generateShowMoneyUi() {
    showMoneyUi = ShowMoneyUi::create();
    showMoneyUi->setPosition(230, visibleSize.height - 70);
    // One above kStoreZOrder, so the money stays visible over the open store. openScreen has to
    // leave this node out for the same reason.
    addChild(showMoneyUi, 100000);
}

void MenuScene::generateShowPlyerPower() {
    showPlayerPower = ShowPlayerPower::create();
    showPlayerPower->setPosition(visibleSize.width / 2, visibleSize.height / 2 + 680);
    addChild(showPlayerPower, 0);
}

void MenuScene::generateBtns() {
    float w = visibleSize.width, h = visibleSize.height;
    startBtn = eng::MenuItemImage::create(menuPicture("startbtn2.png"), menuPicture("startbtn2_s.png"),
                                          [this] { onStartBtn(); });
    startBtn->setPosition(w / 2 + 170, 185);
    shopBtn = eng::MenuItemImage::create(menuPicture("shopbtn.png"), menuPicture("shopbtn_s.png"),
                                         [this] { onShopBtn(); });
    shopBtn->setPosition(w / 2 - 380, 185);
    settingBtn = eng::MenuItemImage::create(menuPicture("btn_setting.png"), menuPicture("btn_setting_s.png"),
                                            [this] { onSettingBtn(); });
    settingBtn->setPosition(w - 100, h - 70);
    eng::MenuFocus::shared().offer(startBtn);
    // All three buttons share one menu, so moving btnMenu slides them together when the store
    // opens.
    btnMenu = eng::Menu::createWithArray({startBtn, shopBtn, settingBtn});
    btnMenu->setPosition(0, 0);
    addChild(btnMenu, 0);
}

void MenuScene::generateRateUs() {
    YesNoConfirmUi* prompt = YesNoConfirmUi::create();
    prompt->getNameLabel()->setString("Rate Us ?");
    prompt->setYesFunc([] { DeviceCommunicator::goMarket(); });
    eng::Label* yes = prompt->getYesLabel();
    yes->setString("");
    yes->setColor(UiStyle::gemRed);
    eng::Sprite* mark = eng::Sprite::create(menuPicture("x.png"));
    yes->addChild(mark);
    prompt->getNoLabel()->setString("X");
    prompt->getNoLabel()->setScale(0.8f);
    addChild(prompt, kRateZOrder);
}

void MenuScene::onStartBtn() {
    // A second tap in the same frame (or while the pop-up is up) must not open a second pop-up.
    if (getChildByName(StartPopUp::kName)) return;
    MenuGuide* guide = MenuGuide::shared();
    // This tap is what the running guidance step was waiting for, so the step ends before the
    // pop-up opens and the next one can begin.
    if (guide->getNowPlayingGameStart()) guide->endPlayingGameStart();
    StartPopUp* popUp = StartPopUp::create();
    if (popUp == nullptr) return;
    addChild(popUp, kPopUpZOrder, StartPopUp::kName);
    // Until the stage selection step has been done, the pop-up opens with its close button off, so
    // the player cannot back out from under the guidance.
    if (!guide->getIsStageSelectAndStart()) {
        popUp->getXBtn()->setEnabled(false);
        guide->startStageSelectAndStart(this, kGuideOverPopUpZOrder, {});
    }
    SoundManager::effectSound(UiStyle::clickSound);
}

void MenuScene::onShopBtn() {
    // The flag, not a child's name, marks the open store: goStoreLayer sets it and backStoreLayer
    // clears it.
    if (MenuSceneManager::getInstance()->isShowStore) return;
    goStoreLayer();
    SoundManager::effectSound(UiStyle::clickSound);
}

void MenuScene::onSettingBtn() {
    if (getChildByName(kSettingName)) return;
    if (SystemSettingPopUp* popUp = SystemSettingPopUp::create()) addChild(popUp, kPopUpZOrder, kSettingName);
    SoundManager::effectSound(UiStyle::clickSound);
}

void MenuScene::goStoreLayer() {
    MenuSceneManager* manager = MenuSceneManager::getInstance();
    storeLayer = StoreLayer::create();
    // Leaves before the flag is set and before anything slides, so a failed creation keeps the
    // menu as it was and the shop button usable.
    if (storeLayer == nullptr) return;
    manager->isShowStore = true;
    // Starts one screen height below, and every sliding node then moves up by that height. At a
    // height of 1920 the store goes from -1920 to 0 and the list board from 635 to 2555.
    storeLayer->setPosition(0, -visibleSize.height);
    storeLayer->setBackFunc([this] { backStoreLayer(); });
    manager->storeLayer = storeLayer;
    addChild(storeLayer, kStoreZOrder);
    // The store rises into view while the menu's content rises out of it; background and money stay.
    for (eng::Node* node : slidingNodes()) node->runAction(slideStore(visibleSize.height));
}

void MenuScene::backStoreLayer() {
    MenuSceneManager* manager = MenuSceneManager::getInstance();
    manager->isShowStore = false;
    // Must run while storeLayer is still set, because slidingNodes includes the store only then;
    // otherwise the store would stay in place over the returning menu.
    for (eng::Node* node : slidingNodes()) node->runAction(slideStore(-visibleSize.height));
    if (storeLayer) {
        // The manager and this class let go of the store at once, while the node itself lives on
        // until its slide down has finished.
        manager->clearStoreLayer(storeLayer);
        storeLayer->runAction(eng::Sequence::create(eng::DelayTime::create(kStoreSlideTime), eng::RemoveSelf::create(true)));
        storeLayer = nullptr;
    }
    // Done as the slide starts, so the bars already show the amounts bought in the store when they
    // come back into view.
    listBoard->renewLists();
}

// The one set of nodes for both directions, so whatever moved up comes down by the same distance.
// A new menu node that must make way for the store belongs here.
std::vector<eng::Node*> MenuScene::slidingNodes() const {
    std::vector<eng::Node*> nodes{listBoard, showPlayerPower, btnMenu};
    if (storeLayer) nodes.push_back(storeLayer);
    return nodes;
}

// Opens one weapon per call. The reveal's OK button calls this again, so with a best stage of 30
// and locked weapons due at 10 and 25, two reveals follow each other and the third pass finds none
// and goes on to rateUsOnce.
void MenuScene::runNewWeaponOpen() {
    UserDataDirector* data = UserDataDirector::getInstance();
    const long long maxStage = data->getPlayerDataManager()->maxStage.getData();
    WeaponDataManager* weapons = data->getWeaponDataMng();
    for (WeaponData* record : weapons->getDataVec()) {
        const int type = static_cast<int>(record->type.getData());
        // Skips weapons already unlocked and those whose stage is still ahead; a stage equal to
        // the best one is enough.
        if (record->unlock.getData() != 0 || LevelDataUtil::getWeaponUnlockWave(type) > maxStage) continue;
        // Unlocked before the reveal is shown, or the next pass would find the same record again
        // and never get past it.
        record->unLock();
        listBoard->renewLists();
        showPlayerPower->generateWeaponSprVec();
        if (GetNewWeaponUi* reveal = GetNewWeaponUi::create(record->getCateType(), type)) {
            reveal->setOkFunc([this] { runNewWeaponOpen(); });
            addChild(reveal, kRevealZOrder);
        }
        // Stored while the reveal is still up, without waiting for OK, so leaving the game at that
        // point does not depend on the button.
        weapons->saveData();
        return;
    }
    rateUsOnce();
}

void MenuScene::buyTuto() {
    MenuGuide* guide = MenuGuide::shared();
    // Despite its name, a true flag is used here as "this step is done": the code goes straight on
    // to the game start step.
    if (guide->getIsPlayingBuyWeapon()) {
        startTuto();
        return;
    }
    // Only the upgrade buttons of the visible bars stay usable until the normal shuriken is upgraded.
    setEnabledControls(false, false);
    // The callback runs when the step ends: it gives all the controls back, then startTuto may
    // take most of them away again.
    guide->startPlayingBuyWeapon(this, kGuideZOrder, [this] {
        setEnabledControls(true, true);
        startTuto();
    });
}

void MenuScene::startTuto() {
    MenuGuide* guide = MenuGuide::shared();
    // Read the same way as in buyTuto: true means there is nothing left to show, and the controls
    // stay as they are.
    if (guide->getIsPlayingGameStart()) return;
    // Only the start button stays on among the controls handled here, as the step asks for a tap
    // on it; onStartBtn then ends the step.
    setEnabledControls(false, true);
    guide->startPlayingGameStart(this, kGuideZOrder, [this] { setEnabledControls(true, true); });
}

void MenuScene::stageSelectTuto() {
    MenuGuide* guide = MenuGuide::shared();
    if (!guide->getIsStageSelectAndStart()) guide->startStageSelectAndStart(this, kGuideOverPopUpZOrder, {});
}

// The start button has its own argument because the game start step needs it on while the rest is
// off. The bars' upgrade buttons are not covered, which the first step relies on.
void MenuScene::setEnabledControls(bool enabled, bool startEnabled) {
    shopBtn->setEnabled(enabled);
    settingBtn->setEnabled(enabled);
    startBtn->setEnabled(startEnabled);
    listBoard->setEnabledAllBtn(enabled);
    listBoard->setEnabledAllList(enabled);
}

// The cast below rests on the name alone, so no other kind of child may be added under
// StartPopUp::kName.
int MenuScene::selectedStage() const {
    // The wheel's own choice while the stage pop-up is up (it is saved only when the wheel snaps).
    if (auto* popUp = static_cast<StartPopUp*>(getChildByName(StartPopUp::kName)))
        return popUp->getStageSelectBoard()->getSelectStage();
    return StageSelectBoard::loadSelectStage();
}

const char* MenuScene::openScreen() const {
    // The topmost child that is a screen of its own: pop-ups, dialogs, the store, reveals (the
    // guidance's overlays take no touches and are no screens).
    const eng::Node* top = nullptr;
    for (const eng::Node* child : getChildren()) {
        // The money display has a high order but is no screen, so it is excluded by pointer.
        if (child->getLocalZOrder() < kRateZOrder || child == showMoneyUi) continue;
        if (child->getName() == MenuGuide::kOverlayName) continue;
        // With equal orders the later child wins. A reveal at 1111 under the store at 99999 gives
        // the store's class name.
        if (!top || child->getLocalZOrder() >= top->getLocalZOrder()) top = child;
    }
    return top ? top->className() : "menu";
}

void MenuScene::registerDumpSection() {
    // The callback captures no menu and asks the manager at each dump, so it reports the menu that
    // is current then, not the one that registered it.
    eng::StateDump::registerSection("menu", [](eng::StateDump::Writer& w) {
        MenuSceneManager* manager = MenuSceneManager::getInstance();
        // Returns before the object is started, so nothing half written is left in the dump when
        // there is no menu.
        if (manager->menuScene == nullptr) return false;
        w.StartObject();
        w.Key("open");
        w.String(manager->menuScene->openScreen());
        w.Key("storeOpen");
        w.Bool(manager->isShowStore);
        w.Key("money");
        w.StartArray();
        for (const std::string& text : manager->showMoneyUi->shownTexts()) w.String(text.c_str());
        w.EndArray();
        w.Key("listType");
        w.Int(manager->listBoard->getSelectListType());
        w.Key("selectedStage");
        w.Int(manager->menuScene->selectedStage());
        w.EndObject();
        return true;
    });
}
