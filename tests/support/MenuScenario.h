#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

// The one way scenario tests start the real game as a player who has been through the first-run
// guidance: the guidance steps are marked done in "usersettings.conf" before the first launch, and
// every script starts with the prelude that brings it to the built menu (past the splash, once there
// is one). Scenarios about the guidance start it as a new player; it is the one place that knows the
// guidance's keys.
class MenuScenario {
public:
    // The guidance's persisted flags, all done.
    static constexpr const char* kTutorialDone =
        "isFirstGame = true\nisPlayingBuyWeapon = true\nisPlayingGameStart = true\nisStageSelectAndStart = true\n";

    // The four keys of the guidance in "usersettings.conf".
    static constexpr const char* kGuidanceKeys[] = {"isPlayingBuyWeapon", "isPlayingGameStart", "isStageSelectAndStart",
                                                    "isFirstGame"};
    enum class Player { PastGuidance, New };

    explicit MenuScenario(Player who = Player::PastGuidance) {
        if (who == Player::PastGuidance) std::ofstream(data.file("usersettings.conf")) << kTutorialDone;
    }
    // The guidance's keys as the settings file holds them, in the order above: "true", "false" or
    // "absent" each, joined by spaces.
    std::string guidanceFlags() const {
        const std::string text = settingsFile();
        std::string flags;
        for (const char* key : kGuidanceKeys) {
            const std::string line = "\n" + std::string(key) + " = ";
            const size_t at = text.find(line);
            std::string value = "absent";
            if (at != std::string::npos) value = text.substr(at + line.size(), text.find('\n', at + line.size()) - at - line.size());
            flags += (flags.empty() ? "" : " ") + value;
        }
        return flags;
    }

    // Script lines that wait until the menu scene is built and takes touches: past the splash (6 s,
    // the consent step decided at once offline, the hand-over 1 s later).
    static std::string prelude() { return "wait 7.5\nframes 2\n"; }

    // Runs the game headless on this player's data with the prelude and then `body`.
    GameRun play(const std::string& body, std::vector<std::string> env = {}) {
        const std::string script = work.file("script-" + std::to_string(++runs) + ".txt");
        std::ofstream(script) << prelude() << body;
        return runGameBinary({"--headless", "--data-dir", data.path(), "--config", writeOfflineConfig(work), "--script",
                              script},
                             work, std::move(env));
    }
    // Creates the database as the first launch does, so a test can preset values in it.
    void firstLaunch() {
        const GameRun run = play("quit\n");
        ASSERT_EQ(run.status, 0) << run.err;
    }

    std::string dbPath() const { return data.file("UserData.sqlite"); }
    // The first column of the first row, as text ("<none>" without a row). Read-write, so that the
    // journal a killed game left behind is rolled back first, as the next launch would.
    std::string sql(const std::string& text) const {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(stmt, 0);
            result = value ? reinterpret_cast<const char*>(value) : "<null>";
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }
    void exec(const std::string& text) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << text << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    long long number(const std::string& text) const { return std::stoll(sql(text)); }
    long long player(const std::string& row) const {
        return number("select DATA from PLAYERDATATABLE where NAME = '" + row + "'");
    }
    long long etc(const std::string& row) const { return number("select DATA from ETCDATATABLE where NAME = '" + row + "'"); }
    long long weaponLevel(int type) const {
        return number("select level from WEAPONDATATABLE where ID = " + std::to_string(type));
    }
    void setPlayer(const std::string& row, long long value) const {
        exec("update PLAYERDATATABLE set DATA = " + std::to_string(value) + " where NAME = '" + row + "'");
    }
    // Every stored value of the four tables, to compare a database before and after.
    std::string everything() const {
        return sql("select group_concat(v, ' ') from (select 'P' || NAME || '=' || DATA as v from PLAYERDATATABLE "
                   "union all select 'E' || NAME || '=' || DATA from ETCDATATABLE union all select 'W' || ID || '=' || "
                   "unlock || ',' || level from WEAPONDATATABLE)");
    }
    std::string settingsFile() const { return readWholeFile(data.file("usersettings.conf")); }
    std::string file(const std::string& name) const { return work.file(name); }

    TempDir data;
    TempDir work;

private:
    int runs = 0;
};
