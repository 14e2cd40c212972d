/*
 * Builds one JSON object from the run state, the saved player data and the sections that
 * subsystems registered. Values stream through a single writer into a buffer in the order of the
 * code, so a key must be followed by its value and a started object or array must be ended. A data
 * manager that is null has its section left out, so readers can't count on those keys.
 */
#include "app/GameStateDump.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/platform/StateDump.h"
#include "game/core/GameData.h"
#include "userdata/UserDataDirector.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Callers cast other integer types to long long, because an int converts equally well to long long
// and to bool and the call would be ambiguous.
void field(Writer& w, const char* key, long long value) {
    w.Key(key);
    w.Int64(value);
}

void field(Writer& w, const char* key, bool value) {
    w.Key(key);
    w.Bool(value);
}

}  // namespace

std::string gameStateJson() {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();

    const GameData* game = GameData::getInstance();
    w.Key("gameData");
    w.StartObject();
    field(w, "stageNum", static_cast<long long>(game->stageNum));
    field(w, "startStageNum", static_cast<long long>(game->startStageNum));
    field(w, "bgThemeNum", static_cast<long long>(game->bgThemeNum));
    field(w, "newRecordCnt", static_cast<long long>(game->newRecordCnt));
    field(w, "isShowSplash", game->isShowSplash);
    w.EndObject();

    UserDataDirector* data = UserDataDirector::getInstance();
    if (SystemUserDataManager* system = data->getSystemDataMng()) {
        w.Key("system");
        w.StartObject();
        field(w, "version", static_cast<long long>(system->getVersion()));
        field(w, "runCnt", static_cast<long long>(system->getRunCnt()));
        field(w, "dayCnt", static_cast<long long>(system->getDayCnt()));
        field(w, "isBgmMute", system->getIsBgmMute());
        // The cast picks the bool overload, so this is written as true or false rather than as a
        // number.
        field(w, "isSfxMute", static_cast<bool>(system->getIsSfxMute()));
        field(w, "rateUs", system->getRateUs());
        w.EndObject();
    }
    if (PlayerDataManager* player = data->getPlayerDataManager()) {
        w.Key("player");
        w.StartObject();
        field(w, "shurikenFragCnt", player->shurikenFragCnt.getData());
        field(w, "knifeFragCnt", player->knifeFragCnt.getData());
        field(w, "gemCnt", player->gemCnt.getData());
        field(w, "maxStage", player->maxStage.getData());
        w.EndObject();
    }
    if (EtcDataManager* etc = data->getEtcDataManager()) {
        w.Key("etc");
        w.StartObject();
        field(w, "arrowUpgrade", etc->arrowUpgrade.getData());
        field(w, "threeArrowPassive", etc->threeArrowPassive.getData());
        field(w, "tallBarPassive", etc->tallBarPassive.getData());
        field(w, "bigArrowPassive", etc->bigArrowPassive.getData());
        field(w, "threeTimeBarPassive", etc->threeTimeBarPassive.getData());
        field(w, "knifePowerPassive", etc->knifePowerPassive.getData());
        field(w, "shurikenPowerPassive", etc->shurikenPowerPassive.getData());
        w.EndObject();
    }
    if (WeaponDataManager* weapons = data->getWeaponDataMng()) {
        w.Key("weapons");
        w.StartArray();
        // Entries keep the order of the data vector. With no weapons the result is an empty array,
        // whereas a null manager omits the key.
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
    }
    // The sections the subsystems registered (the menu's), beside the values above.
    rapidjson::Document sections;
    // Parse copies the strings it needs into the document, so the temporary text may go once this
    // statement ends.
    sections.Parse(eng::StateDump::json().c_str());
    // Text that fails to parse leaves the document null, so this test skips the sections and the
    // output stays valid JSON.
    if (sections.IsObject()) {
        for (auto& section : sections.GetObject()) {
            // The writer does not check for duplicates, so a registered section needs a name other
            // than gameData, system, player, etc or weapons.
            w.Key(section.name.GetString());
            // Accept replays the parsed value into the writer as events, nested objects and arrays
            // included.
            section.value.Accept(w);
        }
    }
    w.EndObject();
    // Copied out because the buffer is local.
    return std::string(buffer.GetString(), buffer.GetSize());
}
