// The player database: a (mutated) "UserData.sqlite" checked, seeded and loaded at launch, then
// changed and saved as the game does.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataDirector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("UserData.sqlite", data, size);
    UserDataDirector* director = UserDataDirector::getInstance();
    if (!director->init()) {
        // A refused file is still only read, never written, by what a later screen might call.
        UserData::getInstance()->getWeaponDataTable();
        return 0;
    }
    director->countLaunch();
    director->getPlayerDataManager()->sumGemFragCnt(5, true);
    if (WeaponData* weapon = director->getWeaponDataMng()->getWeaponData(3)) weapon->sumLevel(1);
    director->getWeaponDataMng()->saveData();
    director->getWeaponDataMng()->getTotalUpgradeKnifeFragCnt();
    return 0;
}
