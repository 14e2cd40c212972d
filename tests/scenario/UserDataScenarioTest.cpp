/*
 * Runs the real game headless on a temporary data directory and checks the state it leaves on
 * disk. The fixture supplies a script that quits at once, so a launch amounts to start-up and
 * shutdown. The tests then open the SQLite file themselves, between launches, and compare values,
 * raw bytes or the game's error output. They cover seeding, repair of missing rows, refusal of a
 * file that is not a database or cannot be written, and state files reached through symbolic
 * links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/ReadOnlyFile.h"

namespace {

using testing::HasSubstr;

// Runs `skirmora --headless --data-dir <data> --script <script>`, its output kept in `logs`.
GameRun runGame(const std::string& data, const std::string& script, const TempDir& logs) {
    return runGameBinary({"--headless", "--data-dir", data, "--script", script}, logs);
}

// The first column of the first row, as text, from the game's database file.
std::string query(const std::string& dbPath, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string result = "<none>";
    // Opened without SQLITE_OPEN_CREATE, so a database the game failed to create shows up as an
    // error instead of being made here as an empty file.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // The text belongs to the statement, so it is copied before the statement is finalized.
        result = text ? reinterpret_cast<const char*>(text) : "<null>";
    } else {
        ADD_FAILURE() << sql << ": " << (db ? sqlite3_errmsg(db) : "no connection");
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one. Both calls accept null, which covers a failed open or prepare.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

class UserDataScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a usable directory.
        ASSERT_FALSE(data.path().empty());
        ASSERT_FALSE(work.path().empty());
        script = work.file("q.txt");
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before any launch.
        std::ofstream(script) << "quit\n";
        dbPath = data.file("UserData.sqlite");
    }

    // For launches that must succeed; tests that expect a refusal call runGame and check the
    // status themselves.
    void launch() {
        const GameRun run = runGame(data.path(), script, work);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    std::string sql(const std::string& text) { return query(dbPath, text); }
    void exec(const std::string& text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // Not fatal, so the connection is still closed after a failed statement.
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Every stored value but the launch count, so two launches can be compared.
    std::string everythingButTheLaunchCount() {
        // Each row becomes one word, with a letter for its table because IDs repeat across tables:
        // the seeded rows give "S1=SYSTEMVERSION:1" and, for weapon 0, "W0=0,1,0,0". There is no
        // ordering clause, so the comparison also depends on rows being read back in the same
        // order.
        return sql("select group_concat(v, ' ') from (select 'S' || ID || '=' || NAME || ':' || DATA as v from "
                   "GAMESYSTEMTABLE where ID != 2 union all select 'P' || ID || '=' || NAME || ':' || DATA from "
                   "PLAYERDATATABLE union all select 'E' || ID || '=' || NAME || ':' || DATA from ETCDATATABLE union "
                   "all select 'W' || ID || '=' || type || ',' || unlock || ',' || level || ',' || fragcnt from "
                   "WEAPONDATATABLE)");
    }
    std::string columns(const std::string& table) {
        return sql("select group_concat(name || ' ' || type, ', ') from pragma_table_info('" + table + "')");
    }
    std::string launchCount() { return sql("select DATA from GAMESYSTEMTABLE where ID = 2"); }

    // The script and logs stay out of the data directory, which therefore holds only what the game
    // or the test puts there.
    TempDir data;
    TempDir work;
    std::string script;
    std::string dbPath;
};

TEST_F(UserDataScenario, TheFirstLaunchCreatesTheSeededDatabaseAndLaterLaunchesOnlyCountThemselves) {
    launch();
    EXPECT_EQ(sql("select group_concat(name, ' ') from (select name from sqlite_master where type = 'table' "
                  "order by name)"),
              "ETCDATATABLE GAMESYSTEMTABLE PLAYERDATATABLE WEAPONDATATABLE");
    for (const char* table : {"GAMESYSTEMTABLE", "PLAYERDATATABLE", "ETCDATATABLE"}) {
        EXPECT_EQ(columns(table), "ID INT, NAME TEXT, DATA INT") << table;
    }
    EXPECT_EQ(columns("WEAPONDATATABLE"), "ID INT, type INT, unlock INT, level INT, fragcnt INT");
    EXPECT_EQ(sql("select group_concat(ID || '|' || NAME || '|' || DATA, ' ') from GAMESYSTEMTABLE"),
              "1|SYSTEMVERSION|1 2|SYSTEMRUNCNT|1 3|SYSTEMDAYCNT|0");
    EXPECT_EQ(sql("select group_concat(ID || '|' || NAME || '|' || DATA, ' ') from PLAYERDATATABLE"),
              "1|PLAYERSHURIKENFRAGCNT|30 2|KNIFEFRAGCNT|0 3|GEMCNT|0 4|PLAYERMAXSTAGE|0");
    EXPECT_EQ(sql("select group_concat(ID || '|' || NAME || '|' || DATA, ' ') from ETCDATATABLE"),
              "1|ETCARROWUPGRADE|1 2|ETCTHREEARROWPASSIVE|0 3|ETCTALLBARPASSIVE|0 4|ETCBIGARROWPASSIVE|0 "
              "5|ETCTHREETIMEBARPASSIVE|0 6|ETCKNIFEPOWERPASSIVE|0 7|ETCSHURIKENPOWERPASSIVE|0");
    // A comparison yields 1 or 0 in SQLite, so sum(ID = type) counts the rows where the two agree.
    EXPECT_EQ(sql("select count(*) || ' rows, ' || sum(ID = type) || ' typed by ID, ' || sum(unlock) || ' unlocked, "
                  "levels ' || sum(level) || ', fragments ' || sum(fragcnt) from WEAPONDATATABLE"),
              "22 rows, 22 typed by ID, 1 unlocked, levels 0, fragments 0");
    // With the sum of 1 above, this pins the only unlocked weapon to ID 0.
    EXPECT_EQ(sql("select unlock || ',' || level from WEAPONDATATABLE where ID = 0"), "1,0");
    EXPECT_THAT(readWholeFile(data.file("usersettings.conf")), HasSubstr("weaponisshownew0 = false"));

    const std::string afterFirst = everythingButTheLaunchCount();
    launch();
    EXPECT_EQ(launchCount(), "2");
    EXPECT_EQ(everythingButTheLaunchCount(), afterFirst);

    // Removes IDs 20 and 21, leaving 20 of the 22 rows; the next launch has to put back just those
    // two with their seed values.
    exec("delete from WEAPONDATATABLE where ID >= 20");
    ASSERT_EQ(sql("select count(*) from WEAPONDATATABLE"), "20");
    launch();
    EXPECT_EQ(sql("select group_concat(ID || ':' || type || ',' || unlock || ',' || level || ',' || fragcnt, ' ') "
                  "from WEAPONDATATABLE where ID >= 20"),
              "20:20,0,0,0 21:21,0,0,0");
    EXPECT_EQ(launchCount(), "3");
    EXPECT_EQ(everythingButTheLaunchCount(), afterFirst);
}

TEST_F(UserDataScenario, AFileThatIsNotADatabaseStopsTheGameWithAnErrorAndStaysAsItWas) {
    const std::string notes = "my high scores: 41, 57, 103\n";
    std::ofstream(dbPath) << notes;
    const GameRun run = runGame(data.path(), script, work);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("Can't open database: " + dbPath));
    EXPECT_EQ(readWholeFile(dbPath), notes);
}

// A file the player cannot write would lose every run played on it: the launch count's write finds it
// and the game stops before the first scene, naming the file.
TEST_F(UserDataScenario, AReadOnlyDatabaseIsRefusedAtLaunchWithItsReasonAndLeftAsItWas) {
    // A normal launch first, so that the refusal below concerns a valid database and not a missing
    // one.
    launch();
    const std::string before = readWholeFile(dbPath);
    ReadOnlyFile readOnly(dbPath);
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make " << dbPath << " read-only here";
    const GameRun run = runGame(data.path(), script, work);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("Can't save to " + dbPath + ": the file is read-only"));
    EXPECT_THAT(run.err, HasSubstr("the program could not start"));
    EXPECT_EQ(readWholeFile(dbPath), before);
}

// The two state files kept elsewhere through symbolic links are treated alike: both are written
// through their links, which stay links.
TEST_F(UserDataScenario, SymlinkedStateFilesAreBothWrittenThroughTheirLinks) {
    // Nothing is placed at the targets, so the first launch must create both files through
    // dangling links and the second must update existing ones.
    TempDir elsewhere;
    for (const char* name : {"UserData.sqlite", "usersettings.conf"})
        std::filesystem::create_symlink(elsewhere.file(name), data.file(name));
    launch();
    launch();
    for (const char* name : {"UserData.sqlite", "usersettings.conf"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(data.file(name))) << name;
        // symlink_status does not follow links, so the target itself has to be a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(elsewhere.file(name)))) << name;
    }
    // Read through the link in the data directory; 2 means both launches counted in the same
    // database.
    EXPECT_EQ(launchCount(), "2");
    EXPECT_THAT(readWholeFile(elsewhere.file("usersettings.conf")), HasSubstr("weaponisshownew0 = false"));
    // Neither directory may keep a file with ".tmp." in its name once the game has exited.
    for (const TempDir* dir : {&data, &elsewhere})
        for (const auto& entry : std::filesystem::directory_iterator(dir->path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

}  // namespace
