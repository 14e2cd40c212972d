/*
 * Sells one passive item in a bar built on InfoBar's frame. The item's level field in the etc data
 * decides ownership: dataInit turns it into isHave, and the renewals choose price, colours and
 * button state from that flag. A tap on the button opens a question, its YES runs buyConfirmed,
 * and the inherited pay then calls back into costPayment and upgrade. Because the price renewal
 * and the owned look write to the same label, renewIsHave has to run after renewPriceIconLabel.
 */
#include "menu/BuffInfoBar.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/TextUtil.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "menu/MenuSceneManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/ScrollMenu.h"
#include "common/widgets/SortIconLabel.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr eng::Color3B kBarTint{102, 100, 97};
constexpr eng::Color3B kOwnedBarTint{204, 200, 194};
constexpr int kConfirmZOrder = 11111;

// The level field of each passive, by etc item id (0, the arrow, has its own bar).
constexpr ruvex_int EtcDataManager::*kLevels[] = {
    nullptr,
    &EtcDataManager::threeArrowPassive,
    &EtcDataManager::tallBarPassive,
    &EtcDataManager::bigArrowPassive,
    &EtcDataManager::threeTimeBarPassive,
    &EtcDataManager::knifePowerPassive,
    &EtcDataManager::shurikenPowerPassive,
};

// Gives null for ids outside the table, here below 1 or above 6, so callers must check the result.
// Id 0 has to be refused too, since its entry is a null member pointer.
ruvex_int* levelField(int id) {
    if (id < 1 || id >= static_cast<int>(std::size(kLevels))) return nullptr;
    return &(UserDataDirector::getInstance()->getEtcDataManager()->*kLevels[id]);
}

}  // namespace

// An id without a level field reads as level 0 and so counts as not owned.
long long BuffInfoBar::itemLevel() const {
    const ruvex_int* field = levelField(elementType);
    return field ? field->getData() : 0;
}

long long BuffInfoBar::cost() const { return LevelDataUtil::getEtcGemCost(elementType); }

// Replaces the base lookup, which would take this etc item id for a weapon type. With the lock and
// new flags off, only isHave matters here.
void BuffInfoBar::dataInit() {
    weaponData = nullptr;
    isLocked = false;
    isNew = false;
    isHave = itemLevel() != 0;
}

void BuffInfoBar::generateBg() {
    InfoBar::generateBg();
    barBgMenu->setColor(kBarTint);
}

// Builds these two labels in place of the base set, so the renewals that write to the level, power
// and count labels are overridden as empty.
void BuffInfoBar::generateLabels() {
    itemNameLabel = eng::Label::createWithTTF(TextUtil::getEtcName(elementType), UiStyle::font, 55);
    itemNameLabel->setAnchorPoint({0, 0.5f});
    itemNameLabel->setPosition(-172, 20);
    itemNameLabel->setColor(UiStyle::lightPanel);
    addChild(itemNameLabel);
    itemInfoLabel = eng::Label::createWithTTF(TextUtil::getEtcInfo(elementType), UiStyle::font, 42);
    itemInfoLabel->setAnchorPoint({0, 0.5f});
    itemInfoLabel->setPosition(-172, -38);
    itemInfoLabel->setColor(UiStyle::lightPanel);
    addChild(itemInfoLabel);
}

void BuffInfoBar::onBarBgBtn() { showDetailInfo(); }

void BuffInfoBar::onUpgradeBtn() {
    if (!tapGuard.pass() || isHave) return;
    // The button's state dates from the last renewal and the balance may have moved since, so the
    // gems are counted again.
    if (!checkCanUpgrade()) {
        showRefusal("NEED GEM", UiStyle::gemRed, 38);
        SoundManager::effectSound(UiStyle::clickSound);
        return;
    }
    YesNoConfirmUi* confirm = YesNoConfirmUi::create();
    if (confirm == nullptr) return;
    confirm->getNameLabel()->setString("BUY " + TextUtil::getEtcName(elementType) + " ?");
    // The callback holds a plain pointer to this bar, which must still exist when YES is pressed.
    confirm->setYesFunc([this] { buyConfirmed(); });
    MenuSceneManager::getInstance()->showOverMenu(confirm, kConfirmZOrder, this);
}

void BuffInfoBar::buyConfirmed() {
    // The balance may have changed since the question opened; an owned item is never sold twice.
    dataInit();
    if (isHave || !checkCanUpgrade()) {
        renewAll();
        return;
    }
    const long long price = cost();
    // On failure pay has already renewed the bar and shown its notice.
    if (!pay()) return;
    renewAfterPayment();
    sendAnalytics("Payment", "buy_" + TextUtil::getEtcLogName(elementType) + "_use_gem_" + std::to_string(price));
    SoundManager::effectSound("sound/buy.wav");
}

bool BuffInfoBar::checkCanUpgrade() {
    return UserDataDirector::getInstance()->getPlayerDataManager()->gemCnt.getData() >= cost();
}

void BuffInfoBar::costPayment() {
    UserDataDirector::getInstance()->getPlayerDataManager()->sumGemFragCnt(-cost(), false);
}

void BuffInfoBar::upgrade() {
    // Level 0 becomes 1. The flag set below spares renewAfterPayment a fresh dataInit; if the
    // payment fails, renewAll reads it back from the stored level.
    if (ruvex_int* field = levelField(elementType)) *field = field->getData() + 1;
    isHave = true;
}

void BuffInfoBar::renewAll() {
    dataInit();
    renewThumnail();
    renewNameLabel();
    renewPriceIconLabel();
    renewUpgradeBtn();
    renewIsHave();
}

void BuffInfoBar::renewNameLabel() {
    itemNameLabel->setString(TextUtil::getEtcName(elementType));
    itemInfoLabel->setString(TextUtil::getEtcInfo(elementType));
}

// Puts back the icon scale and colour as well as the text, because the owned look shrinks the icon
// to 0 and recolours the label.
void BuffInfoBar::renewPriceIconLabel() {
    priceLabel->getIconSpr()->setTexture("texture/share/icon/diafragment.png");
    priceLabel->changeIconScale(0.625f);
    priceLabel->getLabel()->setColor(UiStyle::gemRed);
    priceLabel->changeText(StaticUtils::numCovertDotString(cost()));
}

void BuffInfoBar::renewUpgradeBtn() {
    const bool enabled = !isHave && checkCanUpgrade();
    upgradeBtn->setEnabled(enabled);
    // An owned item keeps full opacity although its button is disabled, so "EQUIPPED" stays
    // bright. Only an item that is neither owned nor affordable dims to 178.
    const uint8_t opacity = enabled || isHave ? 255 : 178;
    upgradeMenu->setOpacity(opacity);
    priceLabel->changeOpacity(opacity);
}

void BuffInfoBar::renewAfterPayment() {
    // The base call ends by writing the price again, so the owned look must follow it.
    InfoBar::renewAfterPayment();
    renewIsHave();
}

void BuffInfoBar::renewIsHave() {
    if (!isHave) {
        upgradeMenu->setEnabled(true);
        barBgMenu->setColor(kBarTint);
        itemNameLabel->setColor(UiStyle::lightPanel);
        itemInfoLabel->setColor(UiStyle::lightPanel);
        return;
    }
    upgradeMenu->setEnabled(false);
    priceLabel->changeText("EQUIPPED");
    priceLabel->changeIconScale(0);
    priceLabel->getLabel()->setColor(UiStyle::shurikenGreen);
    itemNameLabel->setColor(UiStyle::darkText);
    itemInfoLabel->setColor(UiStyle::darkText);
    barBgMenu->setColor(kOwnedBarTint);
}
