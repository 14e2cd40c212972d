/*
 * Adds an info bar for each type from 0 to the last shuriken type, then the coming-soon entry.
 */
#include "menu/ShurikenList.h"

#include "content/tables/WeaponStaticUtils.h"
#include "menu/InfoBar.h"

void ShurikenList::typeInit() {
    barCnt = WeaponStaticUtils::kLastShurikenType + 1;
    topMargin = spacing;
}

void ShurikenList::generateInfoBars() {
    for (int type = 0; type <= WeaponStaticUtils::kLastShurikenType; ++type) addBar(InfoBar::create(0, type));
    addComingSoon();
}
