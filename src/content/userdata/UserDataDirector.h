#pragma once
#include <memory>
#include <optional>

#include "content/SingleTon.h"
#include "content/userdata/EtcDataManager.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/SystemUserDataManager.h"
#include "content/userdata/Wallet.h"
#include "content/userdata/WeaponDataManager.h"

// Creates the player database and the four data managers at launch and hands them out; every screen
// reads and changes player data through them. The managers live until the process ends.
class UserDataDirector : public SingleTon<UserDataDirector> {
public:
    // Prepares the database, creates and loads the managers, and gives a first launch (launch count 0)
    // 30 shuriken fragments in memory, as a wallet operation left open for countLaunch. False, with the
    // reason logged, when the database cannot be used; the game cannot run without it. From then on
    // the dump carries the "system", "player", "etc" and "weapons" sections.
    bool init();
    // Raises the launch count by one and saves it, with a first launch's gift, in one transaction: a
    // launch killed at any moment has given the gift and counted itself, or neither. A count at the
    // largest int (or stored beyond it) stays as stored. False (logged) when nothing could be saved; a
    // gift not saved is taken back, and the next launch, still uncounted, gives it.
    bool countLaunch();

    virtual SystemUserDataManager* getSystemDataMng() { return systemDataMng.get(); }
    virtual void setSystemDataMng(std::unique_ptr<SystemUserDataManager> mng) { systemDataMng = std::move(mng); }
    virtual WeaponDataManager* getWeaponDataMng() { return weaponDataMng.get(); }
    virtual void setWeaponDataMng(std::unique_ptr<WeaponDataManager> mng) { weaponDataMng = std::move(mng); }
    virtual PlayerDataManager* getPlayerDataManager() { return playerDataManager.get(); }
    virtual void setPlayerDataManager(std::unique_ptr<PlayerDataManager> mng) { playerDataManager = std::move(mng); }
    virtual EtcDataManager* getEtcDataManager() { return etcDataManager.get(); }
    virtual void setEtcDataManager(std::unique_ptr<EtcDataManager> mng) { etcDataManager = std::move(mng); }

private:
    static void registerDumpSections();

    std::unique_ptr<SystemUserDataManager> systemDataMng;
    std::unique_ptr<WeaponDataManager> weaponDataMng;
    std::unique_ptr<PlayerDataManager> playerDataManager;
    std::unique_ptr<EtcDataManager> etcDataManager;
    std::optional<Wallet::Operation> firstLaunchGift;   // given in memory by init, not yet saved
};
