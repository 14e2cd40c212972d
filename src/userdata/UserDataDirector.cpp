/*
 * Brings up the shared UserData, then builds four managers, initialises them, and grants 30
 * shuriken fragments when the run count is 0.
 */
#include "userdata/UserDataDirector.h"

#include "userdata/UserData.h"

namespace {
constexpr long long kFirstLaunchShurikenFrags = 30;
}

bool UserDataDirector::init() {
    // On failure no manager is created, so the pointers stay as they were.
    if (!UserData::getInstance()->init()) return false;
    systemDataMng = std::make_unique<SystemUserDataManager>();
    weaponDataMng = std::make_unique<WeaponDataManager>();
    playerDataManager = std::make_unique<PlayerDataManager>();
    etcDataManager = std::make_unique<EtcDataManager>();
    systemDataMng->init();
    weaponDataMng->init();
    playerDataManager->init();
    etcDataManager->init();
    // The launch count is raised after this, so the gift comes once.
    if (systemDataMng->getRunCnt() == 0) playerDataManager->sumShurikenFragCnt(kFirstLaunchShurikenFrags, true);
    return true;
}
