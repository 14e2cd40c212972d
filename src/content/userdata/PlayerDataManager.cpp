/*
 * Holds the player's currencies and highest stage in memory, each field paired with its database
 * row. The setters, sums and saves go through the shared CounterTable steps, and addChangedRowsTo
 * collects differences from an earlier copy for a joint write.
 */
#include "content/userdata/PlayerDataManager.h"

#include "content/userdata/CounterTable.h"

namespace {

using Row = CounterRow<PlayerDataManager>;

constexpr CounterTable kTable{UserDataRows::kPlayerTable, &UserData::getPlayerData, &UserData::setPlayerData};
constexpr Row kShurikenFrag{&PlayerDataManager::shurikenFragCnt, UserDataRows::kShurikenFragCnt};
constexpr Row kKnifeFrag{&PlayerDataManager::knifeFragCnt, UserDataRows::kKnifeFragCnt};
constexpr Row kGem{&PlayerDataManager::gemCnt, UserDataRows::kGemCnt};
constexpr Row kMaxStage{&PlayerDataManager::maxStage, UserDataRows::kMaxStage};
// Whole-table operations walk this list, so a new counter must be added here as well as given a
// Row.
constexpr const Row* kRows[] = {&kShurikenFrag, &kKnifeFrag, &kGem, &kMaxStage};

}  // namespace

bool PlayerDataManager::init() {
    for (const Row* row : kRows) this->*row->field = 0;
    loadData();
    return true;
}

void PlayerDataManager::loadData() {
    for (const Row* row : kRows) kTable.load(*this, *row);
}

void PlayerDataManager::setShurikenFragCnt(long long value, bool save) { kTable.set(*this, kShurikenFrag, value, save); }
void PlayerDataManager::setKnifeFragCnt(long long value, bool save) { kTable.set(*this, kKnifeFrag, value, save); }
void PlayerDataManager::setGemCnt(long long value, bool save) { kTable.set(*this, kGem, value, save); }
// Does not compare with the present value, so a lower stage replaces a higher one; the caller
// decides whether it is a new best.
void PlayerDataManager::setMaxStage(long long value, bool save) { kTable.set(*this, kMaxStage, value, save); }
// Sums stop at the 64-bit limits but not at zero: 5 with delta -8 leaves -3, so a payment needs
// its balance checked beforehand.
void PlayerDataManager::sumShurikenFragCnt(long long delta, bool save) { kTable.sum(*this, kShurikenFrag, delta, save); }
void PlayerDataManager::sumKnifeFragCnt(long long delta, bool save) { kTable.sum(*this, kKnifeFrag, delta, save); }
void PlayerDataManager::sumGemFragCnt(long long delta, bool save) { kTable.sum(*this, kGem, delta, save); }

void PlayerDataManager::saveShurikenFragCntData() { kTable.save(*this, kShurikenFrag); }
void PlayerDataManager::saveKnifeFragCntData() { kTable.save(*this, kKnifeFrag); }
void PlayerDataManager::saveGemCntData() { kTable.save(*this, kGem); }
void PlayerDataManager::saveMaxStageData() { kTable.save(*this, kMaxStage); }

void PlayerDataManager::saveData() {
    for (const Row* row : kRows) kTable.save(*this, *row);
}

// Only fills the batch; nothing is stored until the batch itself is saved.
void PlayerDataManager::addChangedRowsTo(UserDataBatch& batch, const PlayerDataManager& before) const {
    for (const Row* row : kRows) {
        const long long value = (this->*row->field).getData();
        if (value != (before.*row->field).getData()) batch.setPlayerData(row->row.name, value);
    }
}
