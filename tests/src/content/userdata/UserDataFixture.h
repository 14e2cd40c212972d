#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDir.h"
#include "content/userdata/UserData.h"

// A fresh writable directory per test, holding the real "UserData.sqlite" and settings file.
// The helpers reach the file directly with SQLite, as a person editing it by hand would.
class UserDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        eng::FileUtils::shared().setWritablePath(dir.path());
        eng::SettingsStore::shared().reload();
        dbPath = eng::FileUtils::shared().getWritablePath() + "UserData.sqlite";
    }
    // The settings of this test reach its own directory before that goes.
    void TearDown() override { eng::SettingsStore::shared().flush(); }

    // Runs statements on the file; fails the test when they do not run.
    void sql(const std::string& text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << text << ": " << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // The first column of the first row, as text; "<none>" when there is no row.
    std::string query(const std::string& text) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        if (sqlite3_open(dbPath.c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, text.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(stmt, 0);
            result = value ? reinterpret_cast<const char*>(value) : "<null>";
        } else if (db != nullptr) {
            ADD_FAILURE() << text << ": " << sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }
    long long number(const std::string& text) { return std::atoll(query(text).c_str()); }

    // From here on every row an UPDATE touches in WEAPONDATATABLE is listed in table updatelog.
    void logWeaponUpdates() {
        sql("create table updatelog(id INT); create trigger logupdate after update on WEAPONDATATABLE "
            "begin insert into updatelog values (NEW.ID); end;");
    }
    std::string weaponUpdates() { return query("select ifnull(group_concat(id, ' '), '') from updatelog"); }

    TempDir dir;
    std::string dbPath;
};
