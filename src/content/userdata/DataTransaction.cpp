#include "content/userdata/DataTransaction.h"

#include "engine/base/Log.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataDirector.h"

namespace {

bool sameRecord(const WeaponData& a, const WeaponData& b) {
    return a.type.getData() == b.type.getData() && a.unlock.getData() == b.unlock.getData() &&
           a.level.getData() == b.level.getData() && a.fragCnt.getData() == b.fragCnt.getData();
}

// The named values of `now` (written in the managers' own row order), all of them or only those that
// differ from `before`.
template <typename Manager>
void addValues(UserDataBatch& batch, const Manager& now, const Manager& before, DataTransaction::Values values) {
    UserDataBatch current, earlier;
    now.addRowsTo(current);
    before.addRowsTo(earlier);
    for (size_t i = 0; i < current.values.size(); ++i) {
        const bool changed = i >= earlier.values.size() || current.values[i].value != earlier.values[i].value;
        if (values == DataTransaction::Values::Every || changed) batch.values.push_back(current.values[i]);
    }
}

}  // namespace

DataTransaction::DataTransaction() {
    UserDataDirector* data = UserDataDirector::getInstance();
    player = *data->getPlayerDataManager();
    etc = *data->getEtcDataManager();
    for (const WeaponData* record : data->getWeaponDataMng()->getDataVec()) weapons.push_back(*record);
}

bool DataTransaction::commit(const UserDataBatch& alongside, Values values) {
    UserDataDirector* data = UserDataDirector::getInstance();
    std::vector<WeaponData*> records = data->getWeaponDataMng()->getDataVec();
    UserDataBatch batch = alongside;
    addValues(batch, *data->getPlayerDataManager(), player, values);
    addValues(batch, *data->getEtcDataManager(), etc, values);
    // Record n is row n; only the records that changed are written.
    for (size_t i = 0; i < records.size(); ++i) {
        if (i >= weapons.size() || !sameRecord(*records[i], weapons[i]))
            batch.setWeapon(static_cast<int>(i), *records[i]);
    }
    if (UserData::getInstance()->saveTogether(batch)) return true;

    eng::log(eng::LogLevel::Error, "the change was not saved; the player's data is as before it");
    *data->getPlayerDataManager() = player;
    *data->getEtcDataManager() = etc;
    for (size_t i = 0; i < records.size() && i < weapons.size(); ++i) *records[i] = weapons[i];
    return false;
}
