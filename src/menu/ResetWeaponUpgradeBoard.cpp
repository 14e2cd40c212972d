/*
 * Shows what a weapon reset would return and carries it out. init builds the picture and both
 * buttons, then renewBtn decides which of them can be pressed. A press runs ask, which opens a
 * YES/NO dialog; YES runs reset, which checks again, commits refund and levels through the Wallet,
 * and refreshes the board. The totals and refunds are shared fields: canReset and the commit read
 * them as they stand, so computeTotals has to run first whenever weapon levels may have changed.
 */
#include "menu/ResetWeaponUpgradeBoard.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "menu/WhiteFlash.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"

namespace {

constexpr const char* kShurikenIcon = "texture/share/icon/shuricanfragment.png";
constexpr const char* kKnifeIcon = "texture/share/icon/knifefragment.png";
constexpr const char* kGemIcon = "texture/share/icon/diafragment.png";
constexpr const char* kFirstPressKey = "resetuser";
constexpr uint8_t kFaded = 127;
constexpr float kPanelMargin = 20;      // the lock's panel beyond the buttons it covers

UserDataDirector& data() { return *UserDataDirector::getInstance(); }

// The path is relative to texture/menuscene/, and the position is in the parent's coordinates.
eng::Sprite* addSprite(eng::Node* parent, const char* path, eng::Vec2 at, float scale) {
    eng::Sprite* sprite = eng::Sprite::create(std::string("texture/menuscene/") + path);
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

// A caption at `offset` from the centre of its button, so that it fades with the button.
template <typename T>
T* onButton(eng::MenuItemImage* button, T* caption, float offset) {
    eng::Size size = button->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2 + offset);
    button->addChild(caption);
    return caption;
}

// A disabled button is also faded to about half opacity, so that the player sees it cannot be
// pressed.
void setActive(eng::MenuItemImage* button, bool active) {
    button->setEnabled(active);
    button->setOpacity(active ? 255 : kFaded);
}

}  // namespace

ResetWeaponUpgradeBoard::ResetWeaponUpgradeBoard() : visibleSize(eng::Director::shared().visibleSize()) {}

ResetWeaponUpgradeBoard* ResetWeaponUpgradeBoard::create() {
    auto* board = new (std::nothrow) ResetWeaponUpgradeBoard();
    return finishCreate(board, board && board->init());
}

// The order matters: the lock panel is measured from the buttons and its cover from baseBg, and
// renewBtn touches the lock, the buttons and the price label, so it has to come last.
bool ResetWeaponUpgradeBoard::init() {
    refundShare = 0.9f;
    computeTotals();
    generateBg();
    generateResetIcons();
    generatePerecent();
    generateIconLabels();
    generateBtns();
    generateWarningTextLabel();
    renewBtn();
    return true;
}

long long ResetWeaponUpgradeBoard::refundOf(long long total, float share) {
    // The cast drops the fraction, so the refund rounds down: a total of 15 gives 13.5 and returns
    // 13.
    return static_cast<long long>(static_cast<float>(total) * share);
}

// Reads the upgrade costs from the weapon records and derives the refunds from them. The fields
// are a snapshot and do not follow later level changes by themselves.
void ResetWeaponUpgradeBoard::computeTotals() {
    WeaponDataManager* weapons = data().getWeaponDataMng();
    shurikenTotal = weapons->getTotalUpgradeShurikenFragCnt();
    knifeTotal = weapons->getTotalUpgradeKnifeFragCnt();
    shurikenRefund = refundOf(shurikenTotal, refundShare);
    knifeRefund = refundOf(knifeTotal, refundShare);
}

void ResetWeaponUpgradeBoard::generateBg() {
    baseBg = addSprite(this, "reset/basebg.png", {0, 0}, 2);
    baseBg->setColor({186, 187, 188});
    leftBg = addSprite(this, "reset/leftbg.png", {-220, 0}, 2);
}

void ResetWeaponUpgradeBoard::generateResetIcons() {
    premiumIcon = addSprite(this, "reset/premiumicon.png", {220, 270}, 2);
    normalIcon = addSprite(this, "reset/normalicon.png", {-220, 370}, 2);
}

void ResetWeaponUpgradeBoard::generatePerecent() {
    // Each entry carries the address of a member pointer, so the loop fills leftBadge and
    // rightBadge directly. The texts are literals: changing refundShare means changing "90%" here
    // too.
    struct Badge { const char* path; float x; const char* text; eng::Color3B color; eng::Sprite** sprite; };
    const Badge badges[] = {{"reset/sharetag_left.png", -320, "90%", UiStyle::white, &leftBadge},
                            {"reset/sharetag_right.png", 320, "100%", UiStyle::knifeYellow, &rightBadge}};
    for (const Badge& b : badges) {
        *b.sprite = addSprite(this, b.path, {b.x, 150}, 1);
        eng::Label* label = eng::Label::createWithTTF(b.text, UiStyle::font, 85);
        label->setColor(b.color);
        eng::Size size = (*b.sprite)->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        (*b.sprite)->addChild(label);
    }
}

void ResetWeaponUpgradeBoard::generateIconLabels() {
    // This order is the index into amountLabels: normal shurikens, normal knives, premium
    // shurikens, premium knives. The amounts array in renewLabels has to keep the same order.
    const struct { const char* icon; eng::Vec2 at; } places[] = {
        {kShurikenIcon, {-220, -100}}, {kKnifeIcon, {-220, -210}}, {kShurikenIcon, {220, -100}}, {kKnifeIcon, {220, -210}}};
    for (int i = 0; i < 4; ++i) {
        SortIconLabel* label = SortIconLabel::create(places[i].icon, "0", 90, 15);
        label->changeIconRightDirection(false);
        label->getLabel()->setColor(UiStyle::darkText);   // readable on the light and the grey half
        label->getLabel()->setPositionY(-3);
        label->setPosition(places[i].at);
        addChild(label);
        amountLabels[i] = label;
    }
    // Replaces the "0" placeholders; it writes to all four labels, so it can only run after the
    // loop.
    renewLabels();
}

void ResetWeaponUpgradeBoard::generateBtns() {
    auto* menu = eng::Menu::create();
    // With the menu at the origin, button positions and bounding boxes are also board coordinates,
    // which generateWarningTextLabel relies on.
    menu->setPosition(0, 0);
    addChild(menu);
    premiumBtn = eng::MenuItemImage::create("texture/menuscene/reset/btn_premium.png",
                                            "texture/menuscene/reset/btn_premium_s.png", [this] { onPremiumBtn(); });
    premiumBtn->setPosition(220, -470);
    menu->addChild(premiumBtn);
    normalBtn = eng::MenuItemImage::create("texture/menuscene/reset/btn_normal.png",
                                           "texture/menuscene/reset/btn_normal_s.png", [this] { onNormalBtn(); });
    normalBtn->setPosition(-220, -470);
    menu->addChild(normalBtn);

    normalLabel = onButton(normalBtn, eng::Label::createWithTTF("NORMAL", UiStyle::font, 100), 0);
    normalLabel->setColor(UiStyle::darkText);
    premiumLabel = onButton(premiumBtn, eng::Label::createWithTTF("PREMIUM", UiStyle::font, 90), 50);
    premiumLabel->setColor(UiStyle::darkText);
    // The offset comes to -40, which puts the price 90 below the PREMIUM caption at +50.
    priceLabel = onButton(premiumBtn, SortIconLabel::create(kGemIcon, std::to_string(kPremiumPrice), 80), 50 - 90);
    priceLabel->changeIconRightDirection(false);
    priceLabel->getLabel()->setColor(UiStyle::darkText);
}

void ResetWeaponUpgradeBoard::generateWarningTextLabel() {
    // The lock has a panel of its own over both buttons, so their captions never show through it.
    warningPanel = eng::Sprite::create("texture/share/pixel.png");
    const eng::Rect normal = normalBtn->getBoundingBox(), premium = premiumBtn->getBoundingBox();
    const eng::Rect buttons = normal.unionWith(premium);
    const eng::Size pixel = warningPanel->getContentSize();
    // Dividing by the texture's own size makes the panel come out at the wanted size whatever the
    // image measures. Buttons spanning 840 give a panel of 880, a margin of 20 on either side.
    warningPanel->setScale((buttons.size.width + 2 * kPanelMargin) / pixel.width,
                           (buttons.size.height + 2 * kPanelMargin) / pixel.height);
    warningPanel->setPosition(buttons.midX(), buttons.midY());
    warningPanel->setColor(UiStyle::darkText);
    // Cover, panel and text use z 10, 11 and 12, so the half-transparent cover darkens the board
    // but not the notice above it.
    addChild(warningPanel, 11);
    warningLabel = eng::Label::createWithTTF("OPEN AFTER 30 STAGE", UiStyle::font, 100);
    warningLabel->setColor(UiStyle::lightPanel);
    warningLabel->setPosition(buttons.midX(), buttons.midY());
    addChild(warningLabel, 12);
    warningCover = eng::Sprite::create("texture/share/pixel.png");
    eng::Size bgSize = baseBg->getContentSize();
    warningCover->setScale(bgSize.width * baseBg->getScaleX() * 0.25f, bgSize.height * baseBg->getScaleY() * 0.25f);
    warningCover->setColor({0, 0, 0});
    warningCover->setOpacity(kFaded);
    addChild(warningCover, 10);
}

void ResetWeaponUpgradeBoard::renewLabels() {
    // Recomputed first, so that the labels show the amounts for the current weapon levels.
    computeTotals();
    const long long amounts[] = {shurikenRefund, knifeRefund, shurikenTotal, knifeTotal};
    for (int i = 0; i < 4; ++i) amountLabels[i]->changeText(StaticUtils::numCovertDotString(amounts[i]));
}

// Judges by the stored totals without recomputing them. Stage 30 itself is enough, and so is a
// balance of exactly 30 gems.
bool ResetWeaponUpgradeBoard::canReset(bool premium) const {
    PlayerDataManager& player = *data().getPlayerDataManager();
    if (player.maxStage.getData() < kOpenStage) return false;
    // One kind of fragment to return is enough: totals of 5 and 0 pass, 0 and 0 do not.
    if (shurikenTotal < 1 && knifeTotal < 1) return false;
    return !premium || player.gemCnt.getData() >= kPremiumPrice;
}

void ResetWeaponUpgradeBoard::renewBtn() {
    // The lock depends on the best stage alone. Past stage 30 a button can still be disabled, for
    // want of upgrades to return or, on the premium side, of gems.
    const bool open = data().getPlayerDataManager()->maxStage.getData() >= kOpenStage;
    warningLabel->setVisible(!open);
    warningPanel->setVisible(!open);
    warningCover->setVisible(!open);
    // The captions are the buttons' children and fade with them; the price label's parts do not.
    setActive(normalBtn, canReset(false));
    setActive(premiumBtn, canReset(true));
    priceLabel->changeOpacity(canReset(true) ? 255 : 127.5f);
}

void ResetWeaponUpgradeBoard::onNormalBtn() { ask(false); }

void ResetWeaponUpgradeBoard::onPremiumBtn() { ask(true); }

void ResetWeaponUpgradeBoard::ask(bool premium) {
    YesNoConfirmUi* dialog = YesNoConfirmUi::create();
    dialog->getNameLabel()->setString(premium ? "PREMIUM RESET ?" : "NORMAL RESET ?");
    // The callback holds a reference, so the board stays alive until YES is answered even if its
    // pop-up has closed meanwhile.
    eng::RefPtr<ResetWeaponUpgradeBoard> self(this);
    dialog->setYesFunc([self, premium] { self->reset(premium); });
    // The dialog goes on the node two levels up, not on the board, so it is not tied to the
    // board's own position. Without such a node nothing is shown.
    if (eng::Node* target = popUp()) target->addChild(dialog, kDialogZ);

    // Reported when the question opens, whatever the answer; the first press of either button once.
    eng::SettingsStore& settings = eng::SettingsStore::shared();
    // Both buttons share one key. If NORMAL is pressed first, "reset" and "resetnormal" are sent;
    // a later PREMIUM press sends "resetpremium" alone.
    if (!settings.getBool(kFirstPressKey, false)) {
        AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Complete", premium ? "resetfirst" : "reset");
        settings.setBool(kFirstPressKey, true);
    }
    AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Complete", premium ? "resetpremium" : "resetnormal");
    SoundManager::effectSound("sound/reset.wav");
}

void ResetWeaponUpgradeBoard::reset(bool premium) {
    computeTotals();
    // The balances may have changed since the question opened.
    if (!canReset(premium)) {
        // The fresh totals and balances also update the buttons, so the one that no longer applies
        // turns grey.
        renewBtn();
        return;
    }
    PlayerDataManager& player = *data().getPlayerDataManager();
    WalletNews news;
    // The news has to cover all weapons, since this commit changes their levels as well as the
    // balances.
    news.everyWeapon = true;
    // Refund and level change go into one commit. With totals of 1000 and 200, premium returns
    // 1000 and 200 for 30 gems, while normal returns 900 and 180 for nothing.
    const bool saved = Wallet::getInstance()->commit(
        premium ? "the premium reset" : "the reset",
        {[&] {
             if (premium) {
                 player.sumShurikenFragCnt(shurikenTotal, false);
                 player.sumKnifeFragCnt(knifeTotal, false);
                 player.sumGemFragCnt(-kPremiumPrice, false);
             } else {
                 player.sumShurikenFragCnt(shurikenRefund, false);
                 player.sumKnifeFragCnt(knifeRefund, false);
             }
         },
         [&] {
             // The refund step adds amounts already held in the fields, so clearing the levels
             // here cannot change what is paid back.
             for (WeaponData* record : data().getWeaponDataMng()->getDataVec()) record->setLevel(0);
         }},
        news);
    if (!saved) {
        // Labels and buttons are left as they were, and no flash is played, because the reset did
        // not go through. The notice can be null, hence the check before colouring it.
        eng::Label* notice = StaticUtils::showMessage(Wallet::kNotSaved, this, {0, -330}, {0, 30}, 50, 100);
        if (notice) notice->setColor(UiStyle::gemRed);
        return;
    }
    // renewLabels has to come before renewBtn: it recomputes the totals that canReset reads. The
    // other way round, the buttons would be judged by the totals from before the reset.
    renewLabels();
    renewBtn();
    resetEffect();
}

void ResetWeaponUpgradeBoard::resetEffect() {
    // At z 111 the flash lies above the board but below any dialog, which sits at kDialogZ.
    if (eng::Node* target = popUp()) target->addChild(WhiteFlash::create(visibleSize, false), 111);
}
