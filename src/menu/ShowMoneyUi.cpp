/*
 * Lays out an icon, a bar and an amount for each currency and keeps the amounts in step with the
 * player's data. The icons come first, because the bars and labels take their positions from them,
 * and the first renewal comes last because it fills labels that must already exist. After that,
 * wallet news triggers a full re-read of the amounts.
 */
#include "menu/ShowMoneyUi.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"

namespace {

struct Currency {
    const char* icon;
    eng::Color3B barColor;
};
// The position in this table is the currency's index throughout: icons, bars, labels and the
// amounts array in renewLabels follow the same order, so a reordering has to be made in both
// places.
constexpr Currency kCurrencies[] = {
    {"texture/share/icon/shuricanfragment.png", UiStyle::shurikenGreen},
    {"texture/share/icon/knifefragment.png", UiStyle::knifeYellow},
    {"texture/share/icon/diafragment.png", UiStyle::darkText},
};

}  // namespace

ShowMoneyUi* ShowMoneyUi::create() {
    auto* ui = new (std::nothrow) ShowMoneyUi();
    return finishCreate(ui, ui && ui->init());
}

bool ShowMoneyUi::init() {
    generateIcons();
    generateBars();
    generateLabels();
    renewLabels();
    return true;
}

void ShowMoneyUi::generateIcons() {
    for (size_t i = 0; i < std::size(kCurrencies); ++i) {
        eng::Sprite* icon = eng::Sprite::create(kCurrencies[i].icon);
        icon->setPosition(spacing * static_cast<float>(i), 0);
        addChild(icon, 2);
        icons.push_back(icon);
    }
}

void ShowMoneyUi::generateBars() {
    for (size_t i = 0; i < icons.size(); ++i) {
        eng::Sprite* bar = eng::Sprite::create("texture/share/moneybar.png");
        const eng::Vec2 at = icons[i]->getPosition();
        // Half the width minus 7 puts the bar's left end 7 units left of the icon's centre, under
        // the icon, which has the higher z-order.
        bar->setPosition(at.x + bar->getContentSize().width / 2 - 7, at.y);
        bar->setColor(kCurrencies[i].barColor);
        addChild(bar);
        bars.push_back(bar);
    }
}

void ShowMoneyUi::generateLabels() {
    for (eng::Sprite* icon : icons) {
        eng::Label* label = eng::Label::createWithTTF("0", UiStyle::font, 50);
        label->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);   // white on the yellow bar too
        // Anchored at its right end, so a longer amount grows left towards the icon while its end
        // stays 205 units right of the icon's centre.
        label->setAnchorPoint({1, 0.5f});
        label->setPosition(icon->getPositionX() + 205, icon->getPositionY() - 3);
        addChild(label, 3);
        labels.push_back(label);
    }
}

void ShowMoneyUi::onEnter() {
    eng::Node::onEnter();
    listen(Wallet::getInstance()->changed, [this](const WalletNews&) { renewLabels(); });
}

void ShowMoneyUi::renewLabels() {
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    const long long amounts[] = {player->shurikenFragCnt.getData(), player->knifeFragCnt.getData(),
                                 player->gemCnt.getData()};
    for (size_t i = 0; i < labels.size(); ++i) {
        eng::Label* label = labels[i];
        label->setString(StaticUtils::numCovertDotString(amounts[i]));
        const float width = label->getContentSize().width;
        // Measured after the new text is set; a text 200 wide is scaled by 160 / 200 = 0.8, and a
        // short one returns to full size.
        label->setScale(width > kMaxLabelWidth ? kMaxLabelWidth / width : 1.0f);
    }
}

std::vector<std::string> ShowMoneyUi::shownTexts() const {
    std::vector<std::string> texts;
    for (const eng::Label* label : labels) texts.push_back(label->getString());
    return texts;
}
