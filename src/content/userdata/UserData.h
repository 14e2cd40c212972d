#pragma once
#include <string>
#include <vector>

#include "content/SingleTon.h"
#include "content/userdata/UserDataRows.h"
#include "content/userdata/WeaponData.h"

struct sqlite3;

// Rows of several tables to be written together, in one transaction: all of them or none (a payment
// takes the price and gives the goods at once; a reward pays every currency at once).
class UserDataBatch {
public:
    enum class Table { System, Player, Etc };
    struct Value {
        Table table;
        std::string name;   // the row's name, as the data managers use it
        long long value;
    };
    struct WeaponRow {
        int row;            // the weapon's row ID, 0-21
        WeaponData record;
    };

    void setSystemData(const std::string& name, long long value) { values.push_back({Table::System, name, value}); }
    void setPlayerData(const std::string& name, long long value) { values.push_back({Table::Player, name, value}); }
    void setEtcData(const std::string& name, long long value) { values.push_back({Table::Etc, name, value}); }
    void setWeapon(int row, const WeaponData& record) { weapons.push_back({row, record}); }
    bool empty() const { return values.empty() && weapons.empty(); }

    std::vector<Value> values;
    std::vector<WeaponRow> weapons;
};

// The player's SQLite database, "UserData.sqlite" in the writable directory: three tables of named
// values (GAMESYSTEMTABLE, PLAYERDATATABLE, ETCDATATABLE) and WEAPONDATATABLE, one row per weapon type
// 0-21 (rows described in UserDataRows.h). Every operation opens its own connection and closes it,
// waiting up to 2 s for another program that holds the file; values travel as bound parameters.
// Failures are logged and the caller goes on: a failed read yields -1 (an empty list for weapons).
class UserData : public SingleTon<UserData> {
public:
    static constexpr const char* kFileName = "UserData.sqlite";

    // Checks the file is a sound SQLite database (every page and index), then creates the tables and
    // adds every missing seed row; stored rows are never touched. False (logged), with the file left as
    // it is, when the database cannot be used at all: damaged, or held by another program.
    bool init();

    sqlite3* sqlistOpen();   // an open connection, or null (logged)
    // Runs constant statement text as one batch; false (logged) when a statement fails.
    bool sqliteDataExec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context);

    // Row IDs by row name; 0, which matches no row, for an unknown name.
    int getSystemDataTableId(const std::string& name) const;
    int getPlayerDataTableId(const std::string& name) const;
    int getEtcDataTableId(const std::string& name) const;

    long long getSystemData(const std::string& name);
    long long getPlayerData(const std::string& name);
    long long getEtcData(const std::string& name);
    void setSystemData(const std::string& name, long long value);
    void setPlayerData(const std::string& name, long long value);
    void setEtcData(const std::string& name, long long value);

    // The weapon rows with IDs 0-21 in ID order, values as stored; record n is row n. A row that is not
    // there (logged) reads as first added: its type, locked, level 0. Empty when the table cannot be read.
    std::vector<WeaponData> getWeaponDataTable();
    // Writes, in one transaction, the rows whose values differ from record n of the list (row ID n).
    void setWeaponDataTable(const std::vector<WeaponData>& list);

    // Writes every row of the batch in one transaction. False (logged, nothing written) when any row is
    // unknown or missing or a write fails.
    bool saveTogether(const UserDataBatch& batch);

    void renewVersion();   // data version 1: nothing to migrate

    std::string databasePath() const;
    // The file as init found it: one the game may read but not write (its mode, or a read-only mount).
    bool isReadOnly() const { return readOnly; }

    struct TableLayout;

private:
    void generateSystemDataTable();
    void generateWeaponDataTable();
    void generatePlayerDataTable();
    void generateEtcDataTable();
    void generateNamedTable(const UserDataTable& table);
    void generateTable(const TableLayout& layout);
    bool checkDatabase(sqlite3* db);
    long long readValue(const UserDataTable& table, const std::string& name);
    void writeValue(const UserDataTable& table, const std::string& name, long long value);

    bool newFile = false;   // init found no table at all: nothing to report as missing
    bool readOnly = false;
};
