#pragma once
#include <vector>

#include "content/userdata/EtcDataManager.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/WeaponData.h"

// One payment, reward or reset, whole or not at all. Make one, change the managers' memory with the
// save-now flag false, then commit: every player and etc value and every weapon record that changed
// is written in one transaction (UserData::saveTogether). If that write fails, memory goes back to
// what it was when the transaction was made, so memory and the database still agree.
class DataTransaction {
public:
    DataTransaction();
    bool commit();      // false (logged, memory restored) when the database refused the batch

private:
    PlayerDataManager player;
    EtcDataManager etc;
    std::vector<WeaponData> weapons;
};
