#pragma once
#include <vector>

#include "content/userdata/UserData.h"

#include "content/userdata/EtcDataManager.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/WeaponData.h"

// The storage under the Wallet: one payment, reward or reset, whole or not at all. Make one, change
// the managers' memory with the save-now flag false, then commit: every player and etc value and
// every weapon record that changed is written in one transaction (UserData::saveTogether), after the
// rows handed in alongside; what did not change stays as stored (a hand-edited value mended in memory
// too). If that write fails, memory goes back to what it was when the transaction was made, so memory
// and the database still agree.
class DataTransaction {
public:
    DataTransaction();
    // False (logged, memory restored) when the database refused the batch.
    bool commit(const UserDataBatch& alongside = {});

private:
    PlayerDataManager player;
    EtcDataManager etc;
    std::vector<WeaponData> weapons;
};
