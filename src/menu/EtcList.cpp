/*
 * Fills the etc tab, arrow bar first.
 */
#include "menu/EtcList.h"

#include "content/tables/WeaponStaticUtils.h"
#include "menu/BuffInfoBar.h"
#include "menu/UpgradeArrowBar.h"

void EtcList::typeInit() {
    barCnt = WeaponStaticUtils::kEtcItemCnt;
    topMargin = spacing;
}

void EtcList::generateInfoBars() {
    addBar(UpgradeArrowBar::create(2, 0));
    // The count includes the arrow's id 0, so passives start at 1.
    for (int id = 1; id < WeaponStaticUtils::kEtcItemCnt; ++id) addBar(BuffInfoBar::create(2, id));
    addComingSoon();
}
