/*
 * Loads the weapon rows into records that the game edits in place, and hands them back to the
 * database layer as one list. init loads first and then grants type 0, which needs the records to
 * exist. Each row is remembered both as stored and as mended; saveData compares a record with its
 * mended copy to choose which version goes back. The fragment totals are not stored: they are
 * rebuilt from the levels by adding up the cost of each step.
 */
#include "content/userdata/WeaponDataManager.h"

#include <limits>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "engine/base/Log.h"
#include "content/userdata/LoadedValue.h"
#include "content/userdata/SaturatingSum.h"
#include "content/userdata/UserData.h"

namespace {

// Rows are found by position, so each must hold its own type; unlock is 0 or 1, and anything else
// is not proof of ownership, so it reads as locked.
void mendLoaded(WeaponData& record, long long position) {
    const std::string row = "WEAPONDATATABLE row " + std::to_string(position);
    // Lower bound, upper bound and fallback are all the position, so row 3 holding type 7 reads as
    // type 3.
    record.type = LoadedValue::inRange(row + " type", record.type.getData(), position, position, position);
    record.unlock = LoadedValue::inRange(row + " unlock", record.unlock.getData(), 0, 1, 0);
    record.level = LoadedValue::atLeast(row + " level", record.level.getData(), 0);
    record.fragCnt = LoadedValue::atLeast(row + " fragcnt", record.fragCnt.getData(), 0);
}

// The "new" marker is left out because it lives in the settings store, not in the row.
bool sameValues(const WeaponData& a, const WeaponData& b) {
    return a.type.getData() == b.type.getData() && a.unlock.getData() == b.unlock.getData() &&
           a.level.getData() == b.level.getData() && a.fragCnt.getData() == b.fragCnt.getData();
}

}  // namespace

bool WeaponDataManager::init() {
    dataVec.clear();
    loadData();
    setFirstData();
    return true;
}

void WeaponDataManager::loadData() {
    std::vector<std::unique_ptr<WeaponData>> list;
    loaded.clear();
    for (WeaponData& stored : UserData::getInstance()->getWeaponDataTable()) {
        auto record = std::make_unique<WeaponData>(stored);
        mendLoaded(*record, static_cast<long long>(list.size()));
        // Must follow the mending, because the marker's key is built from the type.
        record->initIsShowNew();
        loaded.push_back({stored, *record});
        list.push_back(std::move(record));
    }
    dataVec = std::move(list);
}

void WeaponDataManager::saveData() {
    std::vector<WeaponData> copy;
    copy.reserve(dataVec.size());
    for (size_t n = 0; n < dataVec.size(); ++n) {
        // A record the game has not changed since it was mended keeps the stored row as it is.
        const bool untouched = n < loaded.size() && sameValues(*dataVec[n], loaded[n].mended);
        // An unlock stored as 7 reads as 0 in memory; the 7 goes back unchanged until one of the
        // record's four values changes, and then the record's own values are written.
        copy.push_back(untouched ? loaded[n].stored : *dataVec[n]);
    }
    UserData::getInstance()->setWeaponDataTable(copy);
    // The list just handed over becomes the new baseline, so the next save looks only for changes
    // made after this one.
    for (size_t n = 0; n < dataVec.size() && n < loaded.size(); ++n) loaded[n] = {copy[n], *dataVec[n]};
}

// Searches by the type in the record, not by index. The pointer is valid only until init, loadData
// or setDataVec replaces the list.
WeaponData* WeaponDataManager::getWeaponData(int type) {
    for (const auto& record : dataVec) {
        if (record->type.getData() == type) return record.get();
    }
    return nullptr;
}

long long WeaponDataManager::countedLevel(const WeaponData& record) {
    // No play reaches a million levels; an edited one would keep the totals' loop busy for seconds.
    const long long level = record.level.getData();
    if (level <= kMaxCountedLevel) return level;
    // Shared by all records: the warning is logged once per process, for the first record found
    // above the cap.
    static bool reported = false;
    if (!reported) {
        reported = true;
        eng::log(eng::LogLevel::Warning, "weapon %lld has level %lld; the totals count it as %lld",
                 record.type.getData(), level, kMaxCountedLevel);
    }
    return kMaxCountedLevel;
}

long long WeaponDataManager::totalUpgradeFragCnt(bool shurikens) {
    long long total = 0;
    for (const auto& record : dataVec) {
        const int type = static_cast<int>(record->type.getData());
        if (WeaponStaticUtils::isShurikenType(type) != shurikens) continue;
        const long long level = countedLevel(*record);
        // Level 3 adds the costs of steps 0, 1 and 2; level 0 adds nothing. The loop also ends
        // once the total reaches the largest value.
        for (long long i = 0; i < level && total < std::numeric_limits<long long>::max(); ++i) {
            total = saturatingSum(total, LevelDataUtil::getWeaponUpgradeFragCnt(type, static_cast<int>(i)));
        }
    }
    return total;
}

long long WeaponDataManager::getTotalUpgradeShurikenFragCnt() { return totalUpgradeFragCnt(true); }
long long WeaponDataManager::getTotalUpgradeKnifeFragCnt() { return totalUpgradeFragCnt(false); }

void WeaponDataManager::setFirstData() {
    WeaponData* first = getWeaponData(0);
    // init comes through here on each launch; without the unlock test, the level would go back to
    // 0 every time.
    if (first == nullptr || first->unlock.getData() != 0) return;
    first->unLock();
    first->setLevel(0);
    // unLock has just raised the marker; clearing it keeps the starting weapon from showing as
    // new.
    first->setIsShowNew(false);
    saveData();
}

std::vector<WeaponData*> WeaponDataManager::getDataVec() {
    std::vector<WeaponData*> list;
    list.reserve(dataVec.size());
    for (const auto& record : dataVec) list.push_back(record.get());
    return list;
}

void WeaponDataManager::setDataVec(std::vector<std::unique_ptr<WeaponData>> list) { dataVec = std::move(list); }
