/*
 * Builds and runs one weapon bar of the list board: picture, level, power, count and an upgrade
 * button paid in fragments. init reads the weapon's record, calls the builders once and ends with
 * renewAll; after that the renewals only rewrite existing nodes from the record and the isLocked
 * and isNew flags. An upgrade goes from the tap through checkCanUpgrade and pay to
 * renewAfterPayment, with cost and level change handed to the wallet together. Most steps are
 * virtual, so another kind of bar can replace some of them and keep the rest of the flow.
 */
#include "menu/InfoBar.h"

#include <cstdio>

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/TextUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/tutorial/MenuGuide.h"
#include "common/style/UiStyle.h"
#include "common/widgets/ScrollMenu.h"
#include "common/widgets/SortIconLabel.h"
#include "content/userdata/Wallet.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kBarPath = "texture/menuscene/listboard/bar/";
constexpr eng::Color3B kUnlockStageColor{255, 185, 73};
// Shared by the button, the price on top of it and the refusal notices, so the three move
// together.
constexpr eng::Vec2 kUpgradeMenuPos{370, 0};
constexpr uint8_t kDimmedOpacity = 178;

std::string barPicture(const char* name) { return std::string(kBarPath) + name; }

eng::Label* makeLabel(const std::string& text, float size, eng::Color3B color, eng::Vec2 anchor, eng::Vec2 at) {
    eng::Label* label = eng::Label::createWithTTF(text, UiStyle::font, size);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// Categories other than 0 and 1 are priced in gems.
const char* priceIcon(int category) {
    switch (category) {
    case 0: return "texture/share/icon/shuricanfragment.png";
    case 1: return "texture/share/icon/knifefragment.png";
    default: return "texture/share/icon/diafragment.png";
    }
}

}  // namespace

InfoBar::InfoBar() : visibleSize(eng::Director::shared().visibleSize()) {}

InfoBar* InfoBar::create(int category, int element) { return createBar<InfoBar>(category, element); }

// The order matters. dataInit supplies the record and flags; generateLockObjs reads the
// thumbnail's position and generateNewObjs the level label's, so both come after the builders of
// those nodes. renewAll fills in the real values and needs all of them.
bool InfoBar::init(int category, int element) {
    setCategoryType(category);
    setElementType(element);
    dataInit();
    generateBg();
    generateThumnailIcon();
    generateUpgradeBtn();
    generatePriceIconLabel();
    generateIcons();
    generateLabels();
    generateLockObjs();
    generateNewObjs();
    renewAll();
    return true;
}

void InfoBar::dataInit() {
    weaponData = nullptr;
    // Types beyond the last owned knife get no record, which leaves them locked.
    if (elementType <= WeaponStaticUtils::kLastOwnedKnifeType)
        weaponData = UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(elementType);
    // A weapon without a record (an unreadable table) shows as locked at level 0.
    isLocked = weaponData == nullptr || weaponData->unlock.getData() == 0;
    isNew = weaponData != nullptr && weaponData->isShowNew;
}

// Without a record the level is 0, so prices and power can still be looked up.
long long InfoBar::level() const { return weaponData ? weaponData->level.getData() : 0; }

// --- builders ---

void InfoBar::generateBg() {
    shadow = eng::Sprite::create(barPicture("bgshadow.png"));
    addChild(shadow);
    // Both states use the same picture, so a press on the bar does not change its look.
    barBgBtn = eng::MenuItemImage::create(barPicture("bg.png"), barPicture("bg.png"), [this] { onBarBgBtn(); });
    barBgMenu = ScrollMenu::createWithItem(barBgBtn);
    barBgMenu->setPosition(0, 0);
    barBgMenu->setColor(UiStyle::lightPanel);
    addChild(barBgMenu);
    barBgBtn->setPosition(0, 0);
}

void InfoBar::generateThumnailIcon() {
    thumnailBg = eng::Sprite::create(barPicture("thumnailbg.png"));
    thumnailBg->setAnchorPoint({0, 0.5f});
    thumnailBg->setPosition(-520.5f, 0);
    thumnailBg->setColor(UiStyle::sandPanel);
    addChild(thumnailBg);
    // Starts without a picture; renewThumnail sets it.
    thumnail = eng::Sprite::create();
    // The frame is anchored at its left edge, so half its width is added to find its centre: 200
    // wide gives -520.5 + 100 = -420.5.
    thumnail->setPosition(thumnailBg->getPositionX() + thumnailBg->getContentSize().width / 2, 0);
    addChild(thumnail);
}

void InfoBar::generateUpgradeBtn() {
    upgradeBtn = eng::MenuItemImage::create(barPicture("btn.png"), barPicture("btn_s.png"), [this] { onUpgradeBtn(); });
    upgradeBtn->setPosition(0, 0);
    upgradeMenu = ScrollMenu::createWithItem(upgradeBtn);
    upgradeMenu->setPosition(kUpgradeMenuPos);
    upgradeMenu->setColor(UiStyle::sandPanel);
    addChild(upgradeMenu);
}

void InfoBar::generatePriceIconLabel() {
    priceLabel = SortIconLabel::create(priceIcon(categoryType), "0", 65);
    priceLabel->changeIconRightDirection(false);
    priceLabel->changeIconScale(0.625f);
    priceLabel->getLabel()->setColor(UiStyle::gemRed);
    priceLabel->getLabel()->setPositionY(-2);
    priceLabel->setPosition(kUpgradeMenuPos);
    // Drawn one layer above the button, whose menu has the same position.
    addChild(priceLabel, 1);
}

void InfoBar::generateIcons() {
    powerIcon = eng::Sprite::create(barPicture("powericon.png"));
    powerIcon->setAnchorPoint({0, 0.5f});
    powerIcon->setPosition(-172, -60);
    addChild(powerIcon);
    countIcon = eng::Sprite::create(barPicture("counticon.png"));
    countIcon->setAnchorPoint({0, 0.5f});
    countIcon->setPosition(0, -60);
    addChild(countIcon);
    eng::Sprite* x = eng::Sprite::create(barPicture("xicon.png"));
    x->setPosition(x->getContentSize().width / 2 + 26.5f, x->getContentSize().height / 2 - 0.5f);
    // Attached to the count icon so that it follows that icon's place and visibility.
    countIcon->addChild(x);
}

void InfoBar::generateLabels() {
    // The texts here are placeholders until renewAll writes the real ones.
    levelLabel = makeLabel("LV.0", 60, UiStyle::knifeYellow, {0, 0.5f}, {-172, 54});
    levelLabel->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);   // yellow on the light bar
    addChild(levelLabel);
    nameLabel = makeLabel("", 55, UiStyle::darkText, {0, 0.5f}, {-172, -3});
    addChild(nameLabel);
    powerLabel = makeLabel("0", 48, UiStyle::darkText, {0, 0.5f}, {-122, -63});
    addChild(powerLabel);
    countLabel = makeLabel("0", 48, UiStyle::darkText, {0, 0.5f}, {60.5f, -63});
    addChild(countLabel);
}

void InfoBar::generateLockObjs() {
    lockCover = eng::Sprite::create("texture/share/pixel.png");
    lockCover->setColor(UiStyle::darkText);
    lockCover->setScale(260.25f, 47.5f);
    // The cover lies above the bar's own parts, and the lock and its texts go one layer higher to
    // stay readable.
    addChild(lockCover, 10);
    lockIcon = eng::Sprite::create(barPicture("lock.png"));
    lockIcon->setPosition(thumnail->getPosition());
    addChild(lockIcon, 11);
    unlockLabel = makeLabel("UNLOCK", 45, UiStyle::white, {0.5f, 0.5f}, {0, 33});
    addChild(unlockLabel, 11);
    // The stage is looked up once here; renewLock only shows or hides the finished label.
    const std::string stage = StaticUtils::numCovertDotString(LevelDataUtil::getWeaponUnlockWave(elementType));
    unlockStageLabel = makeLabel("STAGE " + stage, 65, kUnlockStageColor, {0.5f, 0.5f}, {0, -30});
    addChild(unlockStageLabel, 11);
}

void InfoBar::generateNewObjs() {
    newLight = eng::Sprite::create(barPicture("newlight.png"));
    addChild(newLight, -1);
    // Takes the level label's x because it appears in place of the level and name, which renewNew
    // hides meanwhile.
    newLabel = makeLabel("NEW WEAPON!", 80, kUnlockStageColor, {0, 0.5f}, {levelLabel->getPositionX(), 0});
    addChild(newLabel);
}

// --- taps ---

void InfoBar::onBarBgBtn() {
    // The first tap on a new weapon's bar clears the mark in the record and in the local copy, so
    // the two renewals work without another dataInit. The upgrade button stays disabled until
    // then.
    if (isNew && weaponData) {
        weaponData->setIsShowNew(false);
        isNew = false;
        renewNew();
        renewUpgradeBtn();
    }
    showDetailInfo();
}

void InfoBar::onUpgradeBtn() {
    // The height check ignores taps on a bar that has scrolled above the touchable part of the
    // screen.
    if (!tapGuard.pass() || !checkCanTouchYPos()) return;
    if (!checkCanUpgrade()) {
        showRefusal("NEED MORE...", categoryType == 0 ? UiStyle::shurikenGreen : UiStyle::knifeYellow, 38);
        SoundManager::effectSound(UiStyle::clickSound);
        return;
    }
    if (!pay()) return;
    renewAfterPayment();
    MenuGuide* guide = MenuGuide::shared();
    // The buying guide ends only once the weapon of type 0 has really been paid for; a refusal or
    // a failed payment leaves it running.
    if (elementType == 0 && guide->getNowPlayingBuyWeapon()) guide->endPlayingBuyWeapon();
    // The level has already risen, so the event carries the new one: going from 4 to 5 logs 5.
    sendAnalytics("Upgrade", "upgrade_" + nameLabel->getString() + "_" + std::to_string(level()));
    SoundManager::effectSound("sound/upgrade.wav");
}

bool InfoBar::pay() {
    WalletNews news;
    news.listCategory = categoryType;
    // The cost must come before the upgrade, because costPayment takes its price from the current
    // level. With the level raised first, a step from 3 to 4 would be charged at the price of
    // level 4.
    if (Wallet::getInstance()->commit("the upgrade", {[this] { costPayment(); }, [this] { upgrade(); }}, news))
        return true;
    // Nothing counts as bought when the commit fails, so the bar is drawn again from the stored
    // data before the notice appears.
    renewAll();
    showRefusal(Wallet::kNotSaved, UiStyle::gemRed, 38);
    return false;
}

// Does not check the balance; checkCanUpgrade must have passed first. With 120 fragments and a
// cost of 50 it stores 70. Gem-priced bars such as BuffInfoBar override it.
void InfoBar::costPayment() {
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    const long long cost = LevelDataUtil::getWeaponUpgradeFragCnt(elementType, static_cast<int>(level()));
    if (categoryType == 0) player->setShurikenFragCnt(player->shurikenFragCnt.getData() - cost, false);
    else player->setKnifeFragCnt(player->knifeFragCnt.getData() - cost, false);
}

void InfoBar::upgrade() {
    if (weaponData) weaponData->sumLevel(1);
}

bool InfoBar::checkCanUpgrade() {
    if (isLocked) return false;
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    // A category without fragments counts as owning 0, so only an upgrade that costs nothing would
    // pass.
    const long long owned = categoryType == 0   ? player->shurikenFragCnt.getData()
                            : categoryType == 1 ? player->knifeFragCnt.getData()
                                                : 0;
    return owned >= LevelDataUtil::getWeaponUpgradeFragCnt(elementType, static_cast<int>(level()));
}

bool InfoBar::checkCanTouchYPos() {
    // The bar's position is relative to the scrolling container, so it is converted to world space
    // before the comparison. Without a parent the raw position is used.
    const eng::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    return world.y <= kMaxTouchY;
}

// Redraws only what depends on the level. Picture, name, lock and new mark are unaffected by an
// upgrade, and the record pointer stays the same, so dataInit is not needed.
void InfoBar::renewAfterPayment() {
    actionUpgrade();
    renewLevelLabel();
    renewUpgradeBtn();
    renewPowerAndCntLabel();
    renewPriceIconLabel();
}

void InfoBar::showRefusal(const char* text, eng::Color3B tint, float rise) {
    // A larger rise starts the notice higher above the button: 38 puts it at (370, 38).
    eng::Vec2 at{kUpgradeMenuPos.x, kUpgradeMenuPos.y + rise};
    if (eng::Label* notice = StaticUtils::showMessage(text, this, at, {0, 30}, 50, 100)) notice->setColor(tint);
}

void InfoBar::sendAnalytics(const std::string& category, const std::string& label) {
    AnalyticsCommunicator::callAnalyticsEvent(category, "Complete", label);
}

void InfoBar::actionUpgrade() {
    // Swells by 6 percent and returns to exactly 1.0, in 0.1 s altogether.
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.06f), eng::ScaleTo::create(0.05f, 1.0f)));
}

// --- renewals ---

void InfoBar::renewAll() {
    // Higher types have no weapon record to draw from, so the bar stays as it was built unless a
    // derived class renews it in its own way.
    if (elementType > WeaponStaticUtils::kLastOwnedKnifeType) return;
    dataInit();
    renewThumnail();
    renewLevelLabel();
    renewNameLabel();
    renewPowerAndCntLabel();
    renewPriceIconLabel();
    // renewLock goes before renewNew: both set the upgrade menu's state, and the second narrows
    // what the first allowed. The other way round, an unlocked new weapon would show its upgrade
    // button.
    renewLock();
    renewNew();
    renewUpgradeBtn();
}

void InfoBar::renewThumnail() { thumnail->setTexture(ResourceChannelUtil::getThumnailChannel(categoryType, elementType)); }

void InfoBar::renewLevelLabel() { levelLabel->setString("LV." + StaticUtils::numCovertDotString(level())); }

void InfoBar::renewNameLabel() {
    nameLabel->setString(categoryType == 0 ? TextUtil::getShurikenName(elementType) : TextUtil::getKnifeName(elementType));
}

std::string InfoBar::formatPower(double value, double wholeFrom) {
    char text[64];
    // Values below wholeFrom keep one decimal, and from the limit on they are rounded to whole
    // numbers. With a limit of 100, 12.34 gives "12.3" and 150.6 gives "151". Text beyond 63
    // characters is cut off.
    std::snprintf(text, sizeof text, value < wholeFrom ? "%0.1f" : "%0.f", value);
    return text;
}

void InfoBar::renewPowerAndCntLabel() {
    const int lv = static_cast<int>(level());
    powerLabel->setString(formatPower(LevelDataUtil::getWeaponDamage(elementType, lv)));
    const int count = LevelDataUtil::getWeaponCount(elementType, lv);
    // A count that has reached the weapon's maximum is marked: with a maximum of 5, a count of 3
    // shows "3" and a count of 5 shows "MAX(5)".
    countLabel->setString(count < LevelDataUtil::getWeaponMaxCount(elementType)
                              ? StaticUtils::numCovertDotString(count)
                              : "MAX(" + std::to_string(count) + ")");
}

void InfoBar::renewPriceIconLabel() {
    // Shows the price of the next step, looked up with the same level that costPayment charges by.
    priceLabel->getIconSpr()->setTexture(priceIcon(categoryType));
    priceLabel->changeText(StaticUtils::numCovertDotString(
        LevelDataUtil::getWeaponUpgradeFragCnt(elementType, static_cast<int>(level()))));
}

void InfoBar::renewLock() {
    // The casts give the list one element type, as sprites and labels are mixed.
    for (eng::Node* node : {static_cast<eng::Node*>(lockCover), static_cast<eng::Node*>(lockIcon),
                            static_cast<eng::Node*>(unlockLabel), static_cast<eng::Node*>(unlockStageLabel)})
        node->setVisible(isLocked);
    upgradeMenu->setEnabled(!isLocked);
    upgradeMenu->setVisible(!isLocked);
}

void InfoBar::renewNew() {
    newLight->setVisible(isNew);
    newLabel->setVisible(isNew);
    // Each renewal may start the blink again, and without this stop the endless actions would pile
    // up on the light.
    newLight->stopAllActions();
    // A locked bar is skipped, so the disabled state set by renewLock stands.
    if (!isLocked) upgradeMenu->setEnabled(!isNew);
    // While the weapon is new, all of these give way to the "NEW WEAPON!" label. Otherwise they
    // show, except that the upgrade menu must also be unlocked: a locked bar keeps its price label
    // under the cover but has no button.
    for (eng::Node* node : {static_cast<eng::Node*>(upgradeMenu), static_cast<eng::Node*>(priceLabel),
                            static_cast<eng::Node*>(levelLabel), static_cast<eng::Node*>(nameLabel),
                            static_cast<eng::Node*>(powerIcon), static_cast<eng::Node*>(countIcon),
                            static_cast<eng::Node*>(powerLabel), static_cast<eng::Node*>(countLabel)})
        node->setVisible(!isNew && (node != upgradeMenu || !isLocked));
    if (isNew)
        newLight->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.5f, 255), eng::FadeTo::create(0.5f, 127))));
}

void InfoBar::renewUpgradeBtn() {
    // The button needs an unlocked weapon, a cleared new mark and enough fragments. If one is
    // missing, button and price dim together to 178.
    const bool enabled = !isLocked && !isNew && checkCanUpgrade();
    upgradeBtn->setEnabled(enabled);
    const uint8_t opacity = enabled ? 255 : kDimmedOpacity;
    upgradeMenu->setOpacity(opacity);
    priceLabel->changeOpacity(opacity);
}
