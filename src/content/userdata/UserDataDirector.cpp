/*
 * Brings the player's stored data into memory at start-up, counts the launch and exposes the
 * values to state dumps. init opens the database first, then builds the managers that the rest of
 * the code here reads. It also prepares the first launch's gift in memory, but leaves saving it to
 * countLaunch, so countLaunch must follow a successful init. The dump sections read the managers'
 * current values at dump time, not the database.
 */
#include "content/userdata/UserDataDirector.h"

#include <climits>

#include "engine/platform/StateDump.h"
#include "content/userdata/UserData.h"

namespace {

constexpr long long kFirstLaunchShurikenFrags = 30;

using Writer = eng::StateDump::Writer;

void field(Writer& w, const char* key, long long value) {
    w.Key(key);
    w.Int64(value);
}

// Because this overload sits beside the long long one, a plain int argument would be ambiguous:
// both conversions rank equally. That is why callers cast int counts to long long.
void field(Writer& w, const char* key, bool value) {
    w.Key(key);
    w.Bool(value);
}

}  // namespace

bool UserDataDirector::init() {
    // A failed database check returns before any manager is created or any dump section
    // registered, so callers must not go on to countLaunch, which uses the system manager
    // unchecked.
    if (!UserData::getInstance()->init()) return false;
    systemDataMng = std::make_unique<SystemUserDataManager>();
    weaponDataMng = std::make_unique<WeaponDataManager>();
    playerDataManager = std::make_unique<PlayerDataManager>();
    etcDataManager = std::make_unique<EtcDataManager>();
    systemDataMng->init();
    weaponDataMng->init();
    playerDataManager->init();
    etcDataManager->init();
    // The gift is a wallet operation that countLaunch commits, together with the count that says it
    // was given.
    firstLaunchGift.reset();
    // Only a run count of exactly 0 earns the gift. Once countLaunch has stored 1, the next init
    // skips this block.
    if (systemDataMng->getRunCnt() == 0) {
        firstLaunchGift.emplace("the first launch's gift", WalletNews{});
        firstLaunchGift->apply([this] { playerDataManager->sumShurikenFragCnt(kFirstLaunchShurikenFrags, false); });
    }
    registerDumpSections();
    return true;
}

// Returns whether the save succeeded. On a first launch the count goes from 0 to 1 and is saved
// with the gift of 30.
bool UserDataDirector::countLaunch() {
    const int runCnt = systemDataMng->getRunCnt();
    UserDataBatch count;
    // At the largest int the count stays as stored: one beyond it (edited by hand) is never written
    // back lower.
    if (runCnt < INT_MAX) {
        systemDataMng->setRunCnt(runCnt + 1);
        count.setSystemData(UserDataRows::kRunCnt.name, systemDataMng->getRunCnt());
    }
    if (!firstLaunchGift) return UserData::getInstance()->saveTogether(count);
    // Gift and count must go in one commit: a count saved alone would lose the gift, and a gift
    // saved alone would be given again at the next launch.
    const bool saved = firstLaunchGift->commit(count);
    // Cleared whether or not the commit succeeded, so a second call in the same session cannot
    // commit the gift twice.
    firstLaunchGift.reset();
    return saved;
}

// The writers look the managers up at every dump, so a section is left out while its manager is unset.
void UserDataDirector::registerDumpSections() {
    eng::StateDump::registerSection("system", [](Writer& w) {
        SystemUserDataManager* system = getInstance()->getSystemDataMng();
        // Return before StartObject, so that a skipped section leaves no half-open object in the
        // writer.
        if (!system) return false;
        w.StartObject();
        field(w, "version", static_cast<long long>(system->getVersion()));
        field(w, "runCnt", static_cast<long long>(system->getRunCnt()));
        field(w, "dayCnt", static_cast<long long>(system->getDayCnt()));
        field(w, "isBgmMute", system->getIsBgmMute());
        field(w, "isSfxMute", static_cast<bool>(system->getIsSfxMute()));
        field(w, "rateUs", system->getRateUs());
        w.EndObject();
        return true;
    });
    eng::StateDump::registerSection("player", [](Writer& w) {
        PlayerDataManager* player = getInstance()->getPlayerDataManager();
        if (!player) return false;
        w.StartObject();
        field(w, "shurikenFragCnt", player->shurikenFragCnt.getData());
        field(w, "knifeFragCnt", player->knifeFragCnt.getData());
        field(w, "gemCnt", player->gemCnt.getData());
        field(w, "maxStage", player->maxStage.getData());
        w.EndObject();
        return true;
    });
    eng::StateDump::registerSection("etc", [](Writer& w) {
        EtcDataManager* etc = getInstance()->getEtcDataManager();
        if (!etc) return false;
        w.StartObject();
        field(w, "arrowUpgrade", etc->arrowUpgrade.getData());
        field(w, "threeArrowPassive", etc->threeArrowPassive.getData());
        field(w, "tallBarPassive", etc->tallBarPassive.getData());
        field(w, "bigArrowPassive", etc->bigArrowPassive.getData());
        field(w, "threeTimeBarPassive", etc->threeTimeBarPassive.getData());
        field(w, "knifePowerPassive", etc->knifePowerPassive.getData());
        field(w, "shurikenPowerPassive", etc->shurikenPowerPassive.getData());
        w.EndObject();
        return true;
    });
    eng::StateDump::registerSection("weapons", [](Writer& w) {
        WeaponDataManager* weapons = getInstance()->getWeaponDataMng();
        if (!weapons) return false;
        w.StartArray();
        // Entries carry no index of their own; they follow the order of the manager's list, and
        // the type field tells them apart.
        for (const WeaponData* weapon : weapons->getDataVec()) {
            w.StartObject();
            field(w, "type", weapon->type.getData());
            field(w, "unlock", weapon->unlock.getData());
            field(w, "level", weapon->level.getData());
            field(w, "fragCnt", weapon->fragCnt.getData());
            field(w, "isShowNew", weapon->isShowNew);
            w.EndObject();
        }
        w.EndArray();
        return true;
    });
}
