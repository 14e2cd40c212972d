/*
 * One row of the store that sells shurikens or knives for gems. typeInit looks up the offer and
 * fixes price, amount, texts and the reward callback; the generate methods then lay out the row
 * from those fields. A tap on the button runs onBuyBtn, which checks the balance and asks; YES
 * runs pay, which checks again, commits cost and reward together, logs the purchase and plays the
 * effect. The amount grows with the player's best stage, but is fixed when the row is built.
 */
#include "menu/SellItemBar.h"

#include <algorithm>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/StageRules.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "menu/MenuSceneManager.h"
#include "menu/WhiteFlash.h"
#include "common/style/UiStyle.h"
#include "common/widgets/ScrollMenu.h"
#include "common/widgets/SortIconLabel.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"

namespace {

// The six offers, all paid in gems; the amount is the stage sum times the multiplier.
struct Offer {
    // The key that findOffer searches for; it has to be unique, as the first match wins.
    int type;
    // True sells shurikens, false knives; it selects the reward table, the icon and the balance to
    // credit.
    bool shurikens;
    int multiplier;
    int price;
    const char* logName;
};
// Larger packs give more per gem: 10 stage sums for 100 gems, 60 for 500, 130 for 1000.
constexpr Offer kOffers[] = {
    {4, true, 10, 100, "shuriken1"}, {5, true, 60, 500, "shuriken2"}, {6, true, 130, 1000, "shuriken3"},
    {7, false, 10, 100, "knife1"},   {8, false, 60, 500, "knife2"},   {9, false, 130, 1000, "knife3"},
};

// Null for an unknown type, which makes terms and typeInit return false.
const Offer* findOffer(int type) {
    for (const Offer& offer : kOffers)
        if (offer.type == type) return &offer;
    return nullptr;
}

// Indexed by the kPay constants, so the order has to match their values.
constexpr const char* kPayIcons[] = {"texture/share/icon/shuricanfragment.png", "texture/share/icon/knifefragment.png",
                                     "texture/share/icon/diafragment.png"};
constexpr int kDialogZ = 90909090;

PlayerDataManager& player() { return *UserDataDirector::getInstance()->getPlayerDataManager(); }

}  // namespace

SellItemBar::SellItemBar() : visibleSize(eng::Director::shared().visibleSize()) {}

SellItemBar* SellItemBar::create(int type) {
    auto* bar = new (std::nothrow) SellItemBar();
    return finishCreate(bar, bar && bar->init(type));
}

bool SellItemBar::init(int offerType) {
    // The type has to be set before typeInit, which looks the offer up by it. An unknown type
    // stops here, before any node is built.
    setType(offerType);
    reward = nullptr;
    if (!typeInit()) return false;
    generateBg();
    generateIconNameNode();
    generateIcon();
    generateName();
    generateBtn();
    generatePriceLabel();
    return true;
}

// Works out a deal without needing a bar. On an unknown type it returns false and leaves out
// untouched.
bool SellItemBar::terms(int type, long long maxStage, Terms& out) {
    const Offer* offer = findOffer(type);
    if (offer == nullptr) return false;
    out = {offer->shurikens, stageSum(offer->shurikens, maxStage) * offer->multiplier, offer->price};
    return true;
}

// No stage past the final block is ever cleared, so a larger best (an edited save) sums to it.
long long SellItemBar::stageSum(bool shurikens, long long maxStage) {
    // The minimum is taken in long long before narrowing, so a huge best stage cannot overflow the
    // int.
    const int last = static_cast<int>(std::min<long long>(maxStage, StageRules::kFinalBlockLast));
    // The base of 50 keeps offers above zero before any stage is cleared: at best stage 0, type 4
    // sells 50 × 10 = 500. If the cleared stages add 30, type 5 sells 80 × 60 = 4800.
    long long sum = 50;
    for (int stage = 1; stage <= last; ++stage)
        sum += shurikens ? LevelDataUtil::getShurikenFlagClearReward(stage) : LevelDataUtil::getKnifeFlagClearReward(stage);
    return sum;
}

bool SellItemBar::typeInit() {
    const Offer* offer = findOffer(type);
    if (offer == nullptr) return false;
    Terms deal;
    terms(type, player().maxStage.getData(), deal);
    payType = kPayGem;
    price = static_cast<float>(deal.price);
    amount = deal.amount;
    amountText = StaticUtils::numCovertDotString(amount);
    offerName = amountText + (offer->shurikens ? " SHURIKEN" : " KNIFE");
    logName = offer->logName;
    // Copied into the callback, so the credit is exactly the amount shown on the row, even if the
    // best stage rises later.
    const long long credit = amount;
    if (offer->shurikens) reward = [credit] { player().sumShurikenFragCnt(credit, false); };
    else reward = [credit] { player().sumKnifeFragCnt(credit, false); };
    return true;
}

// A balance equal to the price is enough; an unknown pay type can never be paid.
bool SellItemBar::checkCanPayment() const {
    PlayerDataManager& p = player();
    switch (payType) {
        case kPayShuriken: return p.shurikenFragCnt.getData() >= price;
        case kPayKnife: return p.knifeFragCnt.getData() >= price;
        case kPayGem: return p.gemCnt.getData() >= price;
        default: return false;
    }
}

void SellItemBar::generateBg() {
    bg = eng::Sprite::create("texture/menuscene/store/listbg.png");
    addChild(bg);
    shadow = eng::Sprite::create("texture/menuscene/store/listbgshadow.png");
    addChild(shadow, -1);
    thumnailBg = eng::Sprite::create("texture/menuscene/store/thumnail_bg.png");
    // Anchored at its left middle, the thumbnail starts flush with the row's left edge.
    thumnailBg->setAnchorPoint({0, 0.5f});
    thumnailBg->setPosition(-bg->getContentSize().width / 2, 0);
    addChild(thumnailBg);
}

void SellItemBar::generateIconNameNode() {
    iconNode = eng::Node::create();
    // Left edge plus half the width is the thumbnail's centre: with a row 1000 wide and a
    // thumbnail of 200, -500 + 100 = -400.
    iconNode->setPosition(thumnailBg->getPositionX() + thumnailBg->getContentSize().width / 2, 0);
    addChild(iconNode);
    nameNode = eng::Node::create();
    nameNode->setPosition(-150, 0);
    addChild(nameNode);
}

void SellItemBar::generateIcon() { iconNode->addChild(eng::Sprite::create(ResourceChannelUtil::getSellIcon(type))); }

void SellItemBar::generateName() {
    // Needs no null check, because init goes no further when typeInit finds no offer.
    const bool shurikens = findOffer(type)->shurikens;
    SortIconLabel* label = SortIconLabel::create(kPayIcons[shurikens ? kPayShuriken : kPayKnife], amountText, 70, 10);
    label->changeIconRightDirection(false);
    label->changeIconScale(0.673077f);
    label->getLabel()->setColor(UiStyle::darkText);
    label->getLabel()->setPositionY(-2);
    label->setPositionX(label->getSumWidht() / 2);   // the group starts at the node
    nameNode->addChild(label);
}

void SellItemBar::generateBtn() {
    buyBtn = eng::MenuItemImage::create("texture/menuscene/listboard/bar/btn.png",
                                        "texture/menuscene/listboard/bar/btn_s.png", [this] { onBuyBtn(); });
    buyMenu = ScrollMenu::create(buyBtn, nullptr);
    buyMenu->setPosition(370, 0);
    buyMenu->setColor(UiStyle::sandPanel);
    buyBtn->setPosition(0, 0);
    addChild(buyMenu);
}

void SellItemBar::generatePriceLabel() {
    priceLabel = SortIconLabel::create(kPayIcons[payType],
                                       StaticUtils::numCovertDotString(static_cast<long long>(price)), 65);
    priceLabel->changeIconRightDirection(false);
    priceLabel->changeIconScale(0.625f);
    priceLabel->getLabel()->setColor(UiStyle::gemRed);
    priceLabel->getLabel()->setPositionY(-2);
    // The price is a child of the bar, not of the button, so it takes the menu's position to sit
    // over it.
    priceLabel->setPosition(buyMenu->getPosition());
    addChild(priceLabel);
}

void SellItemBar::onBuyBtn() {
    SoundManager::effectSound(UiStyle::clickSound);
    if (!checkCanPayment()) {
        showNotice("NEED MORE...");
        return;
    }
    YesNoConfirmUi* dialog = YesNoConfirmUi::create();
    dialog->getNameLabel()->setString("BUY " + offerName + " ?");
    // The bar may be gone by the time YES is tapped (the store closed beneath the dialog).
    eng::RefPtr<SellItemBar> self(this);
    dialog->setYesFunc([self] {
        // Calling an empty std::function would throw, hence the test.
        if (self->reward) self->pay();
    });
    // The question and the flash cover the whole menu, store included.
    MenuSceneManager::getInstance()->showOverMenu(dialog, kDialogZ, this);
}

// Takes the price from the balance that payType names, by adding it as a negative sum. It does not
// check the balance; pay does that first.
void SellItemBar::paymentCost() {
    const long long cost = static_cast<long long>(price);
    switch (payType) {
        case kPayGem: player().sumGemFragCnt(-cost, false); break;
        case kPayShuriken: player().sumShurikenFragCnt(-cost, false); break;
        case kPayKnife: player().sumKnifeFragCnt(-cost, false); break;
    }
}

void SellItemBar::pay() {
    // The balance may have changed since the question opened.
    if (!checkCanPayment()) {
        showNotice("NEED MORE...");
        return;
    }
    // The offers' goods are currencies: the money display alone hears of it (the lists, under the
    // store, renew when it closes).
    if (!Wallet::getInstance()->commit("the store offer", {[this] { paymentCost(); }, [this] { reward(); }})) {
        showNotice(Wallet::kNotSaved);
        return;
    }
    // Logged after a successful commit only, for example as "buy_shuriken1_use_gem_100".
    if (payType == kPayGem) {
        AnalyticsCommunicator::callAnalyticsEvent(
            "Payment", "Complete", "buy_" + logName + "_use_gem_" + std::to_string(static_cast<long long>(price)));
    }
    buyEffect();
}

void SellItemBar::showNotice(const std::string& text) {
    // The notice starts 60 above the buy button, and is coloured only if showMessage returned a
    // label.
    eng::Label* notice = StaticUtils::showMessage(text, this, buyMenu->getPosition() + eng::Vec2{0, 60}, {0, 30}, 50, 100);
    if (notice) notice->setColor(UiStyle::shurikenGreen);
}

void SellItemBar::buyEffect() {
    // Shown through the manager like the dialog, so the flash covers the whole menu and not just
    // this row.
    MenuSceneManager::getInstance()->showOverMenu(WhiteFlash::create(visibleSize, true), kDialogZ, this);
    SoundManager::effectSound("sound/buy.wav");
}
