/*
 * Copies the player, etc and weapon values when constructed and uses the copy twice in commit: to
 * pick out what changed, and to put memory back if the write fails.
 */
#include "content/userdata/DataTransaction.h"

#include "engine/base/Log.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataDirector.h"

namespace {

bool sameRecord(const WeaponData& a, const WeaponData& b) {
    return a.type.getData() == b.type.getData() && a.unlock.getData() == b.unlock.getData() &&
           a.level.getData() == b.level.getData() && a.fragCnt.getData() == b.fragCnt.getData();
}

}  // namespace

DataTransaction::DataTransaction() {
    UserDataDirector* data = UserDataDirector::getInstance();
    player = *data->getPlayerDataManager();
    etc = *data->getEtcDataManager();
    // Copies the records themselves, not the pointers, so later changes in memory leave this copy
    // alone.
    for (const WeaponData* record : data->getWeaponDataMng()->getDataVec()) weapons.push_back(*record);
}

bool DataTransaction::commit(const UserDataBatch& alongside) {
    UserDataDirector* data = UserDataDirector::getInstance();
    std::vector<WeaponData*> records = data->getWeaponDataMng()->getDataVec();
    UserDataBatch batch = alongside;
    data->getPlayerDataManager()->addChangedRowsTo(batch, player);
    data->getEtcDataManager()->addChangedRowsTo(batch, etc);
    // Record n is row n; only the records that changed are written.
    for (size_t i = 0; i < records.size(); ++i) {
        // The size test comes first: a record beyond the copy has nothing to compare with and
        // counts as changed.
        if (i >= weapons.size() || !sameRecord(*records[i], weapons[i]))
            batch.setWeapon(static_cast<int>(i), *records[i]);
    }
    // An empty batch also succeeds, without opening the database.
    if (UserData::getInstance()->saveTogether(batch)) return true;

    eng::log(eng::LogLevel::Error, "the change was not saved; the player's data is as before it");
    *data->getPlayerDataManager() = player;
    *data->getEtcDataManager() = etc;
    // Assigns through the pointers, so each record keeps its address.
    for (size_t i = 0; i < records.size() && i < weapons.size(); ++i) *records[i] = weapons[i];
    return false;
}
