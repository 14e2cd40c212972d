/*
 * Builds the tabbed board and shows one of its three lists at a time. A tab's index is the key
 * shared by its icon, its place on the strip, its entry in lists and the type a list answers with.
 * A tap stores the index, then renewChangeSelectListType shows the matching list and redraws the
 * tabs. Wallet news reaches the bars through the listener set in onEnter, while update polls the
 * lists each frame for the new icons. The public methods count on init having built the buttons
 * and lists.
 */
#include "menu/ListBoard.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "content/userdata/UserDataDirector.h"
#include "menu/BaseList.h"
#include "menu/EtcList.h"
#include "menu/KnifeList.h"
#include "menu/ResetWeaponUpgradePopUp.h"
#include "menu/ShurikenList.h"
#include "common/style/UiStyle.h"
#include "content/userdata/Wallet.h"

namespace {

constexpr const char* kListPath = "texture/menuscene/listboard/";
constexpr float kStripWidth = 1140;
constexpr float kStripY = 699;      // half the box height, less half the strip, less 7
constexpr float kTabWidth = 140;
constexpr float kResetWidth = 107;
constexpr const char* kResetName = "ResetWeaponUpgradePopUp";

struct Tab {
    const char* icon;
    eng::Color3B tint;
};
// The order must match the lists made in generateLists, because the same index picks the icon here
// and the list there.
constexpr Tab kTabs[ListBoard::kListCnt] = {
    {"type_icon_shuriken.png", UiStyle::shurikenGreen},
    {"type_icon_knife.png", UiStyle::knifeYellow},
    {"type_icon_etc.png", UiStyle::gemRed},
};

std::string listPicture(const char* name) { return std::string(kListPath) + name; }

// Centre of tab i, measured from the middle of the board: the strip starts at -570, so the tabs
// stand at -500, -360 and -220.
float tabX(int i) { return -kStripWidth / 2 + kTabWidth * (static_cast<float>(i) + 0.5f); }

}  // namespace

ListBoard::ListBoard() : visibleSize(eng::Director::shared().visibleSize()) {}

ListBoard* ListBoard::create() {
    auto* board = new (std::nothrow) ListBoard();
    return finishCreate(board, board && board->init());
}

bool ListBoard::init() {
    generateBg();
    generateListTypeBtn();
    generateLists();
    generateResetBtn();
    generateNewIcons();
    generateBestLabel();
    // Selecting comes after the generate calls because it walks lists and typeBtns, which are
    // empty until then.
    selectListType = 0;
    renewChangeSelectListType();
    scheduleUpdate();
    return true;
}

void ListBoard::generateBg() {
    bg = eng::Sprite::create(listPicture("box.png"));
    addChild(bg);
    topBg = eng::Sprite::create(listPicture("topbg.png"));
    topBg->setAnchorPoint({1, 0.5f});
    topBg->setPosition(kStripWidth / 2, kStripY);
    // The anchor is at the right end, so scaling pulls in only the left edge: (1140 - 420) / 1140
    // is about 0.63, which leaves a picture of strip width covering -150 to 570.
    topBg->setScaleX((kStripWidth - kListCnt * kTabWidth) / kStripWidth);   // the strip right of the tabs
    addChild(topBg, 1);
}

// The best stage reached, in the strip between the tabs and the reset button.
void ListBoard::generateBestLabel() {
    const long long best = UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData();
    bestLabel = eng::Label::createWithTTF("BEST STAGE " + StaticUtils::numCovertDotString(best), UiStyle::font, 70);
    // Without the label the board still works; nothing else here reads bestLabel.
    if (!bestLabel) return;
    bestLabel->setColor(UiStyle::lightPanel);
    // With three tabs the free space runs from -570 + 420 = -150 to 570 - 107 = 463, so the text
    // is centred at 156.5 and not at the middle of the strip.
    const float left = -kStripWidth / 2 + kListCnt * kTabWidth, right = kStripWidth / 2 - kResetWidth;
    bestLabel->setPosition((left + right) / 2, kStripY);
    addChild(bestLabel, 2);
}

void ListBoard::generateListTypeBtn() {
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 3);
    // The callback copies i, so each tab keeps its own index after the loop has ended.
    for (int i = 0; i < kListCnt; ++i) {
        eng::MenuItemImage* tab = eng::MenuItemImage::create(listPicture("typebtn.png"), listPicture("typebtn_s.png"),
                                                             [this, i] { onTypeBtn(i); });
        tab->setPosition(tabX(i), kStripY);
        eng::Sprite* icon = eng::Sprite::create(listPicture(kTabs[i].icon));
        icon->setColor(kTabs[i].tint);
        icon->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(icon, 3);
        menu->addChild(tab);
        typeBtns.push_back(tab);
    }
}

void ListBoard::generateLists() {
    // Position in this array has to equal the list's type: getList indexes by type, while
    // renewChangeSelectListType compares getType().
    BaseList* made[kListCnt] = {ShurikenList::create(), KnifeList::create(), EtcList::create()};
    for (BaseList* list : made) {
        addChild(list, 2);
        lists.push_back(list);
    }
}

void ListBoard::generateResetBtn() {
    resetBtn = eng::MenuItemImage::create("texture/menuscene/resetbtn.png", "texture/menuscene/resetbtn_s.png",
                                          [this] { onResetBtn(); });
    resetBtn->setPosition(kStripWidth / 2 - kResetWidth / 2, kStripY);
    eng::Menu* menu = eng::Menu::createWithArray({resetBtn});
    menu->setPosition(0, 0);
    addChild(menu, 3);
}

void ListBoard::generateNewIcons() {
    // Only the shuriken and knife tabs get an icon. Icon i belongs to lists[i], the pairing update
    // relies on.
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* icon = eng::Sprite::create(listPicture("newicon.png"));
        icon->setPosition(tabX(i) + 40, kStripY + 30);
        icon->setVisible(false);
        addChild(icon, 4);
        newIcons.push_back(icon);
    }
}

void ListBoard::update(float) {
    for (size_t i = 0; i < newIcons.size() && i < lists.size(); ++i) {
        // Recounted before it is read, so the icon goes out by itself in the frame after the last
        // new bar is tapped, with no call from the bar.
        lists[i]->renewHaveNew();
        newIcons[i]->setVisible(lists[i]->getHaveNew());
    }
}

void ListBoard::onTypeBtn(int type) {
    selectListType = type;
    renewChangeSelectListType();
    SoundManager::effectSound(UiStyle::clickSound);
}

void ListBoard::onResetBtn() {
    SoundManager::effectSound(UiStyle::clickSound);
    // The pop-up becomes a child of the board's parent, so it covers the whole menu, and the name
    // lookup must search that same node.
    eng::Node* menu = getParent();
    if (menu == nullptr || menu->getChildByName(kResetName)) return;   // one reset pop-up at a time
    if (ResetWeaponUpgradePopUp* popUp = ResetWeaponUpgradePopUp::create()) menu->addChild(popUp, 4321, kResetName);
}

void ListBoard::renewChangeSelectListType() {
    for (BaseList* list : lists) list->setVisible(list->getType() == selectListType);
    renewTypeBtns();
}

void ListBoard::renewTypeBtns() {
    // The selected tab uses the pressed picture as its normal one, so it stays lit after the
    // finger lifts.
    for (int i = 0; i < static_cast<int>(typeBtns.size()); ++i)
        typeBtns[i]->setNormalImage(listPicture(i == selectListType ? "typebtn_s.png" : "typebtn.png"));
}

// Currencies bought in the store leave the lists alone: they lie under the store, which renews them
// when it closes.
void ListBoard::onEnter() {
    eng::Node::onEnter();
    listen(Wallet::getInstance()->changed, [this](const WalletNews& news) {
        // A payment that belongs to no list carries a negative category and changes nothing here.
        if (news.everyWeapon) renewLists();
        else if (news.listCategory >= 0) renewListsUpgradeBtn(news.listCategory);
    });
}

void ListBoard::renewLists() {
    for (BaseList* list : lists) list->renewAllBars();
}

void ListBoard::renewListsUpgradeBtn(int type) {
    if (BaseList* list = getList(type)) list->renewAllBarsUpgradeBtn();
}

// Covers the strip only: scrolling has its own switch below, and the upgrade buttons on the bars
// are not touched by either.
void ListBoard::setEnabledAllBtn(bool enabled) {
    resetBtn->setEnabled(enabled);
    for (eng::MenuItemImage* tab : typeBtns) tab->setEnabled(enabled);
}

void ListBoard::setEnabledAllList(bool enabled) {
    for (BaseList* list : lists) list->getScrollView()->setTouchEnabled(enabled);
}

// An index outside the lists gives null, so callers check the result before using it.
BaseList* ListBoard::getList(int type) const {
    return type >= 0 && type < static_cast<int>(lists.size()) ? lists[type] : nullptr;
}

eng::MenuItemImage* ListBoard::getTypeBtn(int type) const {
    return type >= 0 && type < static_cast<int>(typeBtns.size()) ? typeBtns[type] : nullptr;
}
