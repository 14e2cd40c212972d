#include "menu/UpgradeArrowBar.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/TextUtil.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "common/widgets/SortIconLabel.h"
#include "content/userdata/UserDataDirector.h"

void UpgradeArrowBar::dataInit() {
    weaponData = nullptr;
    isLocked = false;
    isNew = false;
}

long long UpgradeArrowBar::arrowLevel() const {
    return UserDataDirector::getInstance()->getEtcDataManager()->arrowUpgrade.getData();
}

long long UpgradeArrowBar::cost() const { return LevelDataUtil::getArrowUpgradeGemCnt(static_cast<int>(arrowLevel())); }

void UpgradeArrowBar::generateIcons() {
    powerIcon = eng::Sprite::create("texture/menuscene/listboard/bar/powericon.png");
    powerIcon->setAnchorPoint({0, 0.5f});
    powerIcon->setPosition(-172, -60);
    addChild(powerIcon);
    countIcon = eng::Sprite::create("texture/menuscene/listboard/bar/speedicon.png");
    countIcon->setAnchorPoint({0, 0.5f});
    countIcon->setPosition(0, -60);
    addChild(countIcon);
}

void UpgradeArrowBar::onBarBgBtn() { showDetailInfo(); }

void UpgradeArrowBar::onUpgradeBtn() {
    if (!tapGuard.pass()) return;
    if (!checkCanUpgrade()) {
        showRefusal("NEED GEM", UiStyle::gemRed, 38);
        SoundManager::effectSound(UiStyle::clickSound);
        return;
    }
    const long long price = cost();
    if (!pay()) return;
    renewAfterPayment();
    sendAnalytics("Payment", "buy_arrowupgrade_use_gem_" + std::to_string(price));
    SoundManager::effectSound("sound/upgrade.wav");
}

bool UpgradeArrowBar::checkCanUpgrade() {
    return UserDataDirector::getInstance()->getPlayerDataManager()->gemCnt.getData() >= cost();
}

void UpgradeArrowBar::costPayment() {
    UserDataDirector::getInstance()->getPlayerDataManager()->sumGemFragCnt(-cost(), false);
}

void UpgradeArrowBar::upgrade() { UserDataDirector::getInstance()->getEtcDataManager()->sumArrowUpgrade(1, false); }

void UpgradeArrowBar::renewLevelLabel() { levelLabel->setString("LV." + StaticUtils::numCovertDotString(arrowLevel())); }

void UpgradeArrowBar::renewNameLabel() { nameLabel->setString(TextUtil::getEtcName(0)); }

void UpgradeArrowBar::renewPowerAndCntLabel() {
    const int lv = static_cast<int>(arrowLevel());
    powerLabel->setString(formatPower(LevelDataUtil::getArrowDamage(lv)));
    const double speed = LevelDataUtil::getArrowShotSpeed(lv);
    const std::string text = formatPower(speed, 1);
    countLabel->setString(speed >= LevelDataUtil::getArrowMaxShotSpeed() ? "MAX(" + text + ")" : text);
}

void UpgradeArrowBar::renewPriceIconLabel() {
    priceLabel->getIconSpr()->setTexture("texture/share/icon/diafragment.png");
    priceLabel->changeText(StaticUtils::numCovertDotString(cost()));
}
