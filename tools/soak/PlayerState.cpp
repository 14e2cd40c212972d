/*
 * Builds one comparable picture of the player's belongings from two independent sources: the JSON
 * state dump of the running game and the SQLite file on disk. Both readers reset the output before
 * filling it and place values in the same slots, so equality between the two results means memory
 * and storage agree. On failure they return false with a reason, and the output may be left reset
 * or half filled. The text form lets states be recorded and compared as strings.
 */
#include "PlayerState.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include "engine/platform/StateDump.h"

namespace {

// The position decides the slot: entry i fills etc[i], which the file reader fills from the row
// with ID i + 1. So threeArrowPassive, at index 1, is compared with row 2; reordering the names
// would break the match.
constexpr const char* kEtcKeys[7] = {"arrowUpgrade",        "threeArrowPassive",   "tallBarPassive",
                                     "bigArrowPassive",     "threeTimeBarPassive", "knifePowerPassive",
                                     "shurikenPowerPassive"};

bool readInt(const rapidjson::Value& object, const char* key, long long& out) {
    // The tests run in this order because RapidJSON asserts on a member lookup in a non-object and
    // on indexing a missing key. Doubles and strings are refused, and `out` stays untouched on
    // failure.
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsInt64()) return false;
    out = object[key].GetInt64();
    return true;
}

// Runs a query and hands each row's integer columns to `row`; false with SQLite's message.
template <class Row>
bool query(sqlite3* db, const std::string& sql, Row row, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        error = "\"" + sql + "\": " + sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    // The loop ends on the last row or on an error alike; only SQLITE_DONE means the rows were
    // complete.
    if (rc != SQLITE_DONE) {
        error = "\"" + sql + "\": " + sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

// The kill test compares this text with recorded lines and cuts those at " settings ", so the
// wording must stay stable and never contain that word between spaces. An unlocked weapon of level
// 3 reads "1:3".
std::string PlayerState::describe() const {
    std::string s = "shuriken " + std::to_string(shuriken) + " knife " + std::to_string(knife) + " gem " +
                    std::to_string(gem) + " maxStage " + std::to_string(maxStage) + " etc";
    for (long long v : etc) s += " " + std::to_string(v);
    s += " weapons";
    for (const Weapon& w : weapons) s += " " + std::to_string(w.unlock) + ":" + std::to_string(w.level);
    return s;
}

bool readMemoryState(PlayerState& out, std::string& error, std::string* runPhase) {
    std::string json = eng::StateDump::json();
    rapidjson::Document doc;
    if (doc.Parse(json.c_str()).HasParseError() || !doc.IsObject()) {
        error = "the dump's state is not a JSON object";
        return false;
    }
    out = PlayerState{};
    // Set before the player sections are checked, so the phase is delivered even when one of them
    // turns out to be lacking.
    if (runPhase) {
        bool inRun = doc.HasMember("run") && doc["run"].IsObject() && doc["run"].HasMember("phase") &&
                     doc["run"]["phase"].IsString();
        *runPhase = inRun ? doc["run"]["phase"].GetString() : "";
    }
    if (!doc.HasMember("player") || !doc.HasMember("etc") || !doc.HasMember("weapons") || !doc["weapons"].IsArray()) {
        error = "the dump's state lacks player, etc or weapons";
        return false;
    }
    const auto& player = doc["player"];
    if (!readInt(player, "shurikenFragCnt", out.shuriken) || !readInt(player, "knifeFragCnt", out.knife) ||
        !readInt(player, "gemCnt", out.gem) || !readInt(player, "maxStage", out.maxStage)) {
        error = "the dump's player section lacks a count";
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        if (!readInt(doc["etc"], kEtcKeys[i], out.etc[i])) {
            error = std::string("the dump's etc section lacks ") + kEtcKeys[i];
            return false;
        }
    }
    for (const auto& w : doc["weapons"].GetArray()) {
        PlayerState::Weapon weapon;
        if (!readInt(w, "unlock", weapon.unlock) || !readInt(w, "level", weapon.level)) {
            error = "a weapon of the dump lacks unlock or level";
            return false;
        }
        out.weapons.push_back(weapon);
    }
    return true;
}

bool readFileState(const std::string& databasePath, PlayerState& out, std::string& error) {
    // Without the create flag, a missing file is an error instead of a new empty database.
    sqlite3* db = nullptr;
    // Read-write, so that the journal a killed game left behind is rolled back first, as the game's
    // next launch would; nothing here writes.
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = "cannot open " + databasePath + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        // SQLite usually hands out a handle even when opening fails, so it is closed here, after
        // its message was copied.
        sqlite3_close(db);
        return false;
    }
    out = PlayerState{};
    std::string integrity;
    bool ok = query(db, "PRAGMA integrity_check",
                    [&](sqlite3_stmt* s) {
                        integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                    },
                    error);
    // A sound file yields the single row "ok"; problem rows are joined into one text, which then
    // serves as the message.
    if (ok && integrity != "ok") {
        error = "integrity_check: " + integrity;
        ok = false;
    }
    // Row ID n lands in player[n - 1], so ID 3 sets gem. Other IDs are ignored, and an absent row
    // leaves 0.
    long long* player[4] = {&out.shuriken, &out.knife, &out.gem, &out.maxStage};
    // Once a step has failed, the `ok &&` skips the later queries, which keeps the first error
    // message.
    ok = ok && query(db, "SELECT ID, DATA FROM PLAYERDATATABLE ORDER BY ID",
                     [&](sqlite3_stmt* s) {
                         int id = sqlite3_column_int(s, 0);
                         if (id >= 1 && id <= 4) *player[id - 1] = sqlite3_column_int64(s, 1);
                     },
                     error);
    ok = ok && query(db, "SELECT ID, DATA FROM ETCDATATABLE ORDER BY ID",
                     [&](sqlite3_stmt* s) {
                         int id = sqlite3_column_int(s, 0);
                         if (id >= 1 && id <= 7) out.etc[id - 1] = sqlite3_column_int64(s, 1);
                     },
                     error);
    // Weapons are compared by position, so the row order matters here.
    ok = ok && query(db, "SELECT unlock, level FROM WEAPONDATATABLE ORDER BY ID",
                     [&](sqlite3_stmt* s) {
                         out.weapons.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1)});
                     },
                     error);
    sqlite3_close(db);
    return ok;
}
