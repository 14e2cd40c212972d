/*
 * Builds the knife tab's bars; the count and the loop use the same two bounds, so types 11 to 21
 * give 21 - 10 = 11.
 */
#include "menu/KnifeList.h"

#include "content/tables/WeaponStaticUtils.h"
#include "menu/InfoBar.h"

void KnifeList::typeInit() {
    barCnt = WeaponStaticUtils::kLastOwnedKnifeType - WeaponStaticUtils::kLastShurikenType;
    topMargin = spacing;
}

void KnifeList::generateInfoBars() {
    for (int type = WeaponStaticUtils::kLastShurikenType + 1; type <= WeaponStaticUtils::kLastOwnedKnifeType; ++type)
        addBar(InfoBar::create(1, type));
    addComingSoon();
}
