/*
 * Holds one weapon's values in memory and keeps its "new" marker in the settings store, under a
 * key built from the type, so the type must be set before the marker is read or written.
 */
#include "content/userdata/WeaponData.h"

#include "content/tables/WeaponStaticUtils.h"
#include "engine/platform/SettingsStore.h"

bool WeaponData::init() {
    type = 0;
    unlock = 0;
    level = 0;
    fragCnt = 0;
    isShowNew = false;
    return true;
}

int WeaponData::getCateType() const {
    const long long t = type.getData();
    // Both bounds matter: 10 is a shuriken, 11 and 21 are knives, and 22 falls back to shuriken.
    const bool knife = t > WeaponStaticUtils::kLastShurikenType && t <= WeaponStaticUtils::kLastOwnedKnifeType;
    return knife ? WeaponStaticUtils::kCategoryKnife : WeaponStaticUtils::kCategoryShuriken;
}

std::string WeaponData::showNewKey() const { return "weaponisshownew" + std::to_string(type.getData()); }

void WeaponData::initIsShowNew() { isShowNew = eng::SettingsStore::shared().getBool(showNewKey(), false); }

void WeaponData::setIsShowNew(bool flag) {
    isShowNew = flag;
    eng::SettingsStore::shared().setBool(showNewKey(), flag);   // on disk with the store's next flush
}

void WeaponData::unLock() {
    // An owned weapon stops here, so a marker already cleared is not raised again.
    if (unlock.getData() != 0) return;
    unlock = 1;
    setIsShowNew(true);
}
