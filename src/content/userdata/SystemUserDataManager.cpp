#include "content/userdata/SystemUserDataManager.h"

#include <climits>

#include "engine/platform/SettingsStore.h"
#include "content/userdata/LoadedValue.h"
#include "content/userdata/UserData.h"

namespace {

constexpr const char* kVersionRow = UserDataRows::kVersion.name;
constexpr const char* kRunCntRow = UserDataRows::kRunCnt.name;
constexpr const char* kDayCntRow = UserDataRows::kDayCnt.name;
constexpr const char* kBgmMuteKey = "isbgmmute";
constexpr const char* kSfxMuteKey = "issfxmute";
constexpr const char* kRateUsKey = "rateUs";

int loadCount(const char* row) {
    const long long value = UserData::getInstance()->getSystemData(row);
    return static_cast<int>(LoadedValue::inRange(std::string("GAMESYSTEMTABLE ") + row, value, 0, INT_MAX, 0));
}

// Only a count read as 0 is a first launch. One that cannot be read (-1, or edited below 0) counts as
// one launch, so the first-launch gift is never given twice; one beyond an int stays at the largest.
int loadRunCnt() {
    const long long value = UserData::getInstance()->getSystemData(kRunCntRow);
    const std::string where = std::string("GAMESYSTEMTABLE ") + kRunCntRow;
    if (value > INT_MAX) return static_cast<int>(LoadedValue::inRange(where, value, 0, INT_MAX, INT_MAX));
    return static_cast<int>(LoadedValue::inRange(where, value, 0, INT_MAX, 1));
}

// On disk with the store's next flush, at the latest before the next frame.
void storeFlag(const char* key, bool value) { eng::SettingsStore::shared().setBool(key, value); }

}  // namespace

bool SystemUserDataManager::init() {
    loadData();
    return true;
}

void SystemUserDataManager::loadData() {
    version = loadCount(kVersionRow);
    runCnt = loadRunCnt();
    dayCnt = loadCount(kDayCntRow);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    isBgmMute = store.getBool(kBgmMuteKey, false);
    isSfxMute = store.getBool(kSfxMuteKey, false) ? 1 : 0;
    rateUs = store.getBool(kRateUsKey, false);
}

void SystemUserDataManager::saveVersionData() { UserData::getInstance()->setSystemData(kVersionRow, version); }
void SystemUserDataManager::saveRunCntData() { UserData::getInstance()->setSystemData(kRunCntRow, runCnt); }
void SystemUserDataManager::saveDayCntData() { UserData::getInstance()->setSystemData(kDayCntRow, dayCnt); }
void SystemUserDataManager::saveIsBgmMute() { storeFlag(kBgmMuteKey, isBgmMute); }
void SystemUserDataManager::saveIsSfxMute() { storeFlag(kSfxMuteKey, isSfxMute != 0); }
void SystemUserDataManager::saveRateUs() { storeFlag(kRateUsKey, rateUs); }

void SystemUserDataManager::saveData() {
    saveVersionData();
    saveRunCntData();
    saveDayCntData();
    saveIsBgmMute();
    saveIsSfxMute();
}
