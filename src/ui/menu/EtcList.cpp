/*
 * Fills the tab with the arrow bar, the passives in id order and a closing plate.
 */
#include "ui/menu/EtcList.h"

#include "data/WeaponStaticUtils.h"
#include "ui/menu/BuffInfoBar.h"
#include "ui/menu/UpgradeArrowBar.h"

void EtcList::typeInit() {
    barCnt = WeaponStaticUtils::kEtcItemCnt;
    // One spare slot of 205 units makes room for the plate below the last bar.
    topMargin = spacing;
}

void EtcList::generateInfoBars() {
    addBar(UpgradeArrowBar::create(2, 0));
    for (int id = 1; id < WeaponStaticUtils::kEtcItemCnt; ++id) addBar(BuffInfoBar::create(2, id));
    addComingSoon();
}
