/*
 * Keeps the etc item levels in memory and moves them to and from their named database rows. Each
 * field is tied to its row once, and the shared CounterTable steps do the loading, setting,
 * summing and saving. Changes can be written at once, saved later, or gathered into a batch with
 * other tables.
 */
#include "content/userdata/EtcDataManager.h"

#include "content/userdata/CounterTable.h"

namespace {

using Row = CounterRow<EtcDataManager>;

constexpr CounterTable kTable{UserDataRows::kEtcTable, &UserData::getEtcData, &UserData::setEtcData};
// Ties a field to the row that stores it; a wrong pair would load and save one item's level under
// another's name.
constexpr Row kArrow{&EtcDataManager::arrowUpgrade, UserDataRows::kArrowUpgrade};
constexpr Row kThreeArrow{&EtcDataManager::threeArrowPassive, UserDataRows::kThreeArrowPassive};
constexpr Row kTallBar{&EtcDataManager::tallBarPassive, UserDataRows::kTallBarPassive};
constexpr Row kBigArrow{&EtcDataManager::bigArrowPassive, UserDataRows::kBigArrowPassive};
constexpr Row kThreeTimeBar{&EtcDataManager::threeTimeBarPassive, UserDataRows::kThreeTimeBarPassive};
constexpr Row kKnifePower{&EtcDataManager::knifePowerPassive, UserDataRows::kKnifePowerPassive};
constexpr Row kShurikenPower{&EtcDataManager::shurikenPowerPassive, UserDataRows::kShurikenPowerPassive};
// Sets the order of loading and saving. A row left out could still be set and saved by itself, but
// init, loadData, saveData and addChangedRowsTo would pass it over.
constexpr const Row* kRows[] = {&kArrow, &kThreeArrow, &kTallBar, &kBigArrow, &kThreeTimeBar, &kKnifePower,
                                &kShurikenPower};

}  // namespace

bool EtcDataManager::init() {
    // The -> binds tighter than ->*, so this takes the field pointer from the row first and then
    // applies it to this object.
    for (const Row* row : kRows) this->*row->field = 0;
    loadData();
    return true;
}

void EtcDataManager::loadData() {
    // A value below its row's seed is logged and becomes the seed in memory; the database keeps
    // what it held.
    for (const Row* row : kRows) kTable.load(*this, *row);
}

// Takes the value as given; the check against the seed is made only on loading.
void EtcDataManager::setArrowUpgrade(long long value, bool save) { kTable.set(*this, kArrow, value, save); }
void EtcDataManager::setThreeArrowPassive(long long value, bool save) { kTable.set(*this, kThreeArrow, value, save); }
void EtcDataManager::setTallBarPassive(long long value, bool save) { kTable.set(*this, kTallBar, value, save); }
void EtcDataManager::setBigArrowPassive(long long value, bool save) { kTable.set(*this, kBigArrow, value, save); }
void EtcDataManager::setThreeTimeBarPassive(long long value, bool save) {
    kTable.set(*this, kThreeTimeBar, value, save);
}
void EtcDataManager::setKnifePowerPassive(long long value, bool save) { kTable.set(*this, kKnifePower, value, save); }
void EtcDataManager::setShurikenPowerPassive(long long value, bool save) {
    kTable.set(*this, kShurikenPower, value, save);
}

// Adds to the value in memory, not to the stored one: level 3 with delta 2 gives 5, and with save
// true 5 is written.
void EtcDataManager::sumArrowUpgrade(long long delta, bool save) { kTable.sum(*this, kArrow, delta, save); }
void EtcDataManager::sumThreeArrowPassive(long long delta, bool save) { kTable.sum(*this, kThreeArrow, delta, save); }
void EtcDataManager::sumTallBarPassive(long long delta, bool save) { kTable.sum(*this, kTallBar, delta, save); }
void EtcDataManager::sumBigArrowPassive(long long delta, bool save) { kTable.sum(*this, kBigArrow, delta, save); }
void EtcDataManager::sumThreeTimeBarPassive(long long delta, bool save) {
    kTable.sum(*this, kThreeTimeBar, delta, save);
}
void EtcDataManager::sumKnifePowerPassive(long long delta, bool save) { kTable.sum(*this, kKnifePower, delta, save); }
void EtcDataManager::sumShurikenPowerPassive(long long delta, bool save) {
    kTable.sum(*this, kShurikenPower, delta, save);
}

void EtcDataManager::saveArrow_Upgrade() { kTable.save(*this, kArrow); }
void EtcDataManager::saveThreeArrow_Passive() { kTable.save(*this, kThreeArrow); }
void EtcDataManager::saveTallBar_Passive() { kTable.save(*this, kTallBar); }
void EtcDataManager::saveBigArrow_Passive() { kTable.save(*this, kBigArrow); }
void EtcDataManager::saveThreeTimeBar_Passive() { kTable.save(*this, kThreeTimeBar); }
void EtcDataManager::saveKnifePower_Passive() { kTable.save(*this, kKnifePower); }
void EtcDataManager::saveShurikenPower_Passive() { kTable.save(*this, kShurikenPower); }

// Each row is a write of its own, so a failure part way leaves the earlier rows stored.
void EtcDataManager::saveData() {
    for (const Row* row : kRows) kTable.save(*this, *row);
}

void EtcDataManager::addChangedRowsTo(UserDataBatch& batch, const EtcDataManager& before) const {
    for (const Row* row : kRows) {
        const long long value = (this->*row->field).getData();
        // Compares values, not calls: a level raised from 4 to 5 is added, one raised and set back
        // is not.
        if (value != (before.*row->field).getData()) batch.setEtcData(row->row.name, value);
    }
}
