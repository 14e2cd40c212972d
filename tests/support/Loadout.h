#pragma once
#include <sqlite3.h>

#include <string>
#include <vector>

// What a scenario's player owns, written into "UserData.sqlite" of a data directory before the game
// starts, in the game's own table layout. The game then seeds only the system table. Values are
// written as given, so a test can store odd ones (a level of -5, an unlock of 7, a missing row).
struct Loadout {
    struct Weapon {
        int type;
        long long level;
        long long unlock = 1;
    };
    static constexpr int kWeaponRowCnt = 22;   // weapon types 0-21 have a row

    std::vector<Weapon> weapons;            // every other row: locked, level 0
    std::vector<int> missingWeaponRows;     // rows left out of the table
    long long arrowLevel = 1;
    bool tripleArrow = false, tallBar = false, bigArrow = false, threeTimeBar = false;
    bool knifePower = false, shurikenPower = false;
    long long maxStage = 0;
    long long shurikenFragCnt = 0, knifeFragCnt = 0, gemCnt = 0;

    // Writes the player, etc and weapon tables; false with `error` set when SQLite refuses.
    bool writeTo(const std::string& dataDir, std::string& error) const {
        sqlite3* db = nullptr;
        if (sqlite3_open((dataDir + "/UserData.sqlite").c_str(), &db) != SQLITE_OK) {
            error = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            return false;
        }
        std::string sql = "BEGIN;";
        for (const char* table : {"PLAYERDATATABLE", "ETCDATATABLE"})
            sql += std::string("CREATE TABLE IF NOT EXISTS ") + table +
                   "(ID INT PRIMARY KEY NOT NULL, NAME TEXT NOT NULL, DATA INT NOT NULL);";
        sql += "CREATE TABLE IF NOT EXISTS WEAPONDATATABLE(ID INT PRIMARY KEY, type INT, unlock INT, level INT,"
               " fragcnt INT);";
        const std::pair<const char*, long long> player[] = {
            {"PLAYERSHURIKENFRAGCNT", shurikenFragCnt}, {"KNIFEFRAGCNT", knifeFragCnt}, {"GEMCNT", gemCnt},
            {"PLAYERMAXSTAGE", maxStage}};
        const std::pair<const char*, long long> etc[] = {
            {"ETCARROWUPGRADE", arrowLevel},        {"ETCTHREEARROWPASSIVE", tripleArrow},
            {"ETCTALLBARPASSIVE", tallBar},         {"ETCBIGARROWPASSIVE", bigArrow},
            {"ETCTHREETIMEBARPASSIVE", threeTimeBar}, {"ETCKNIFEPOWERPASSIVE", knifePower},
            {"ETCSHURIKENPOWERPASSIVE", shurikenPower}};
        auto rows = [&sql](const char* table, const auto& values) {
            int id = 1;
            for (const auto& [name, value] : values)
                sql += std::string("INSERT OR REPLACE INTO ") + table + " VALUES(" + std::to_string(id++) + ",'" +
                       name + "'," + std::to_string(value) + ");";
        };
        rows("PLAYERDATATABLE", player);
        rows("ETCDATATABLE", etc);
        for (int type = 0; type < kWeaponRowCnt; ++type) {
            bool missing = false;
            for (int row : missingWeaponRows) missing = missing || row == type;
            if (missing) continue;
            long long unlock = 0, level = 0;
            for (const Weapon& weapon : weapons)
                if (weapon.type == type) unlock = weapon.unlock, level = weapon.level;
            sql += "INSERT OR REPLACE INTO WEAPONDATATABLE VALUES(" + std::to_string(type) + "," +
                   std::to_string(type) + "," + std::to_string(unlock) + "," + std::to_string(level) + ",0);";
        }
        sql += "COMMIT;";
        char* message = nullptr;
        bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
        if (!ok) error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        sqlite3_close(db);
        return ok;
    }
};
