/*
 * Keeps the arrow level and the passive counters in memory and moves them to and from the etc
 * table of UserData. A row ties a field to its stored name and lowest value, and the shared
 * CounterTable does the work for whichever row a method passes. init zeroes the fields and loads
 * them; after that a change reaches the database through its save flag, a save method or a batch.
 */
#include "userdata/EtcDataManager.h"

#include "userdata/CounterTable.h"

namespace {

using Row = CounterRow<EtcDataManager>;

// The member pointers choose the table: these two reach the etc rows, whose names UserData looks
// up in its own list, so the names below must match that list exactly.
constexpr CounterTable kTable{"ETCDATATABLE", &UserData::getEtcData, &UserData::setEtcData};
constexpr Row kArrow{&EtcDataManager::arrowUpgrade, "ETCARROWUPGRADE", 1};   // the arrow level starts at 1
// A failed read comes back from UserData as -1, which is below the lowest value, so a passive
// loads as 0 and the arrow level as 1.
constexpr Row kThreeArrow{&EtcDataManager::threeArrowPassive, "ETCTHREEARROWPASSIVE", 0};
constexpr Row kTallBar{&EtcDataManager::tallBarPassive, "ETCTALLBARPASSIVE", 0};
constexpr Row kBigArrow{&EtcDataManager::bigArrowPassive, "ETCBIGARROWPASSIVE", 0};
constexpr Row kThreeTimeBar{&EtcDataManager::threeTimeBarPassive, "ETCTHREETIMEBARPASSIVE", 0};
constexpr Row kKnifePower{&EtcDataManager::knifePowerPassive, "ETCKNIFEPOWERPASSIVE", 0};
constexpr Row kShurikenPower{&EtcDataManager::shurikenPowerPassive, "ETCSHURIKENPOWERPASSIVE", 0};
// init, loadData, saveData and addRowsTo walk this list; a row left out would be skipped by all
// four.
constexpr const Row* kRows[] = {&kArrow, &kThreeArrow, &kTallBar, &kBigArrow, &kThreeTimeBar, &kKnifePower,
                                &kShurikenPower};

}  // namespace

bool EtcDataManager::init() {
    for (const Row* row : kRows) this->*row->field = 0;
    loadData();
    return true;
}

void EtcDataManager::loadData() {
    for (const Row* row : kRows) kTable.load(*this, *row);
}

// The setters store the value as given, as the lowest value is applied on loading alone. With save
// false the change stays in memory.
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

// Adds to the value in memory, not to the stored one: 3 with a delta of 2 becomes 5, and a
// negative delta lowers it.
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

void EtcDataManager::saveData() {
    // One separate write per row, so a failure in one leaves the others stored.
    for (const Row* row : kRows) kTable.save(*this, *row);
}

void EtcDataManager::addRowsTo(UserDataBatch& batch) const {
    // Writes nothing itself; the rows are stored, all or none, when the batch goes to
    // UserData::saveTogether.
    for (const Row* row : kRows) batch.setEtcData(row->name, (this->*row->field).getData());
}
