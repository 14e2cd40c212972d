#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "common/widgets/TapGuard.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class ScrollMenu;
class SortIconLabel;
class WeaponData;

// One bar of a list: a weapon with its level, damage, copies thrown and an upgrade button priced in
// fragments of its kind. A weapon bar is locked (the unlock stage shown), new (a blinking "NEW
// WEAPON!" until tapped) or normal. The etc items derive from it (UpgradeArrowBar, BuffInfoBar).
//
// A payment is one wallet operation, price and goods stored together; if the save fails, memory and
// the bar return to what they were. The list's other buttons, the money and the power display hear of
// a stored payment from the wallet.
class InfoBar : public eng::Node {
public:
    static constexpr float kMaxTouchY = 1400;   // above it a bar lies under the board's top strip

    static InfoBar* create(int category, int element);   // autoreleased

    virtual bool init(int category, int element);
    virtual void dataInit();
    virtual void onBarBgBtn();
    virtual void onUpgradeBtn();
    virtual void showDetailInfo() {}
    virtual void upgrade();                 // the goods, in memory
    virtual bool checkCanUpgrade();
    virtual void costPayment();             // the price, in memory
    virtual void renewAll();
    virtual void renewThumnail();
    virtual void renewLevelLabel();
    virtual void renewNameLabel();
    virtual void renewPowerAndCntLabel();
    virtual void renewUpgradeBtn();
    virtual void renewPriceIconLabel();
    virtual void renewLock();
    virtual void renewNew();
    virtual void actionUpgrade();
    virtual bool checkCanTouchYPos();
    virtual void generateBg();
    virtual void generateThumnailIcon();
    virtual void generateUpgradeBtn();
    virtual void generatePriceIconLabel();
    virtual void generateIcons();
    virtual void generateLabels();
    virtual void generateLockObjs();
    virtual void generateNewObjs();

    virtual int getCategoryType() const { return categoryType; }
    virtual void setCategoryType(int value) { categoryType = value; }
    virtual int getElementType() const { return elementType; }
    virtual void setElementType(int value) { elementType = value; }

    // What a saved payment changes on this bar, with its little bump (the rest of the menu listens to
    // the wallet).
    virtual void renewAfterPayment();

    bool getIsLocked() const { return isLocked; }
    bool getIsNew() const { return isNew; }
    eng::MenuItemImage* getUpgradeBtn() const { return upgradeBtn; }
    eng::MenuItemImage* getBarBgBtn() const { return barBgBtn; }
    SortIconLabel* getPriceLabel() const { return priceLabel; }
    eng::Label* getLevelLabel() const { return levelLabel; }
    eng::Label* getPowerLabel() const { return powerLabel; }
    eng::Label* getCountLabel() const { return countLabel; }
    const char* className() const override { return "InfoBar"; }

    // "%0.1f" below 10, whole numbers from 10 on: damage, speeds.
    static std::string formatPower(double value, double wholeFrom = 10);

protected:
    InfoBar();
    template <typename T>
    static T* createBar(int category, int element) {
        auto* bar = new (std::nothrow) T();
        return finishCreate(bar, bar && bar->init(category, element));
    }

    long long level() const;                // a missing record reads as level 0
    // Runs one payment: the price and the goods in memory, then one save of both. False when the
    // save failed (memory is back as it was and the bar shows it).
    bool pay();
    void showRefusal(const char* text, eng::Color3B tint, float rise);
    void sendAnalytics(const std::string& category, const std::string& label);

    eng::Size visibleSize;
    int categoryType = 0;
    int elementType = 0;
    WeaponData* weaponData = nullptr;       // owned by WeaponDataManager; null when there is no record
    bool isLocked = false;
    bool isNew = false;
    TapGuard tapGuard;
    // Children, owned by the node tree.
    eng::Sprite* shadow = nullptr;
    eng::Sprite* thumnailBg = nullptr;
    eng::Sprite* thumnail = nullptr;
    eng::Sprite* lockCover = nullptr;
    eng::Sprite* lockIcon = nullptr;
    eng::Sprite* newLight = nullptr;
    eng::Sprite* powerIcon = nullptr;
    eng::Sprite* countIcon = nullptr;
    ScrollMenu* barBgMenu = nullptr;
    ScrollMenu* upgradeMenu = nullptr;
    eng::MenuItemImage* barBgBtn = nullptr;
    eng::MenuItemImage* upgradeBtn = nullptr;
    eng::Label* levelLabel = nullptr;
    eng::Label* nameLabel = nullptr;
    eng::Label* unlockLabel = nullptr;
    eng::Label* unlockStageLabel = nullptr;
    eng::Label* newLabel = nullptr;
    eng::Label* powerLabel = nullptr;
    eng::Label* countLabel = nullptr;
    SortIconLabel* priceLabel = nullptr;
};
