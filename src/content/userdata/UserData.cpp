#include "content/userdata/UserData.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/CommitSeam.h"
#include "engine/platform/FileUtils.h"

namespace {

using UserDataRows::kWeaponRowCnt;
using UserDataRows::kWeaponTable;

// Another program reading the file (a backup, a person looking at it) holds it briefly; wait that long.
constexpr int kBusyTimeoutMs = 2000;

// The database's success notices are the game's own output and go to standard output.
void say(const char* text) { std::printf("%s\n", text); }
// A write reached the database file whole.
void saved() {
    say("sql successfully");
    eng::FileUtils::shared().committed();
}

bool isBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// SQLite's reason, or what a person can act on when another program holds the file.
std::string reason(sqlite3* db, const char* message, const std::string& path) {
    if (db == nullptr) return "out of memory";
    if (isBusy(sqlite3_extended_errcode(db))) return path + " is in use by another program";
    return message ? message : sqlite3_errmsg(db);
}

bool execute(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context,
             const std::string& path) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, callback, context, &message) == SQLITE_OK) return true;
    eng::log(eng::LogLevel::Error, "SQL error: %s (running \"%s\" on %s)", reason(db, message, path).c_str(), sql,
             path.c_str());
    sqlite3_free(message);
    return false;
}

// Closes the connection when the operation ends.
struct Connection {
    explicit Connection(sqlite3* opened) : db(opened) {}
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* db;
};

// One prepared statement; errors are logged with what the statement was for.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql, std::string what, std::string path)
        : db_(db), what_(std::move(what)), path_(std::move(path)) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr && !failed_; }
    bool busy() const { return failed_ && isBusy(errorCode_); }
    Statement& bind(int index, long long value) {
        if (ok() && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail();
        return *this;
    }
    Statement& bind(int index, const char* text) {
        if (ok() && sqlite3_bind_text(stmt_, index, text, -1, SQLITE_TRANSIENT) != SQLITE_OK) fail();
        return *this;
    }
    // True while a row is there; a failure is logged and ends the rows.
    bool nextRow() {
        if (!ok()) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    bool run() {
        while (nextRow()) {
        }
        return ok();
    }
    long long column(int index) const { return sqlite3_column_int64(stmt_, index); }
    // Whether the column holds a whole number; text (or a fraction) edited into it would read as 0.
    bool isWhole(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_INTEGER; }
    std::string text(int index) const {
        const unsigned char* t = sqlite3_column_text(stmt_, index);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    void fail() {
        failed_ = true;
        errorCode_ = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        eng::log(eng::LogLevel::Error, "SQL error: %s (%s, %s)", reason(db_, nullptr, path_).c_str(), what_.c_str(),
                 path_.c_str());
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
    int errorCode_ = SQLITE_OK;
    std::string what_;
    std::string path_;
};

// Every ID stored in the table, or nothing when the table cannot be read.
std::optional<std::set<long long>> storedIds(sqlite3* db, const char* table, const std::string& path) {
    Statement select(db, std::string("select ID from ") + table, std::string("reading the rows of ") + table, path);
    std::set<long long> ids;
    while (select.nextRow()) ids.insert(select.column(0));
    if (!select.ok()) return std::nullopt;
    return ids;
}

// The names of the tables the file holds, or nothing when they cannot be read.
std::optional<std::set<std::string>> storedTables(sqlite3* db, const std::string& path) {
    Statement select(db, "select name from sqlite_master where type = 'table'", "listing the tables", path);
    std::set<std::string> names;
    while (select.nextRow()) names.insert(select.text(0));
    if (!select.ok()) return std::nullopt;
    return names;
}

// A stored value that is not a whole number (text or a fraction edited in by hand) is reported the way
// an out-of-range one is and read as `fallback`; what it held is shown short and printable.
long long wholeOr(const Statement& select, int column, const std::string& path, const std::string& where,
                  long long fallback) {
    if (select.isWhole(column)) return select.column(column);
    std::string shown = select.text(column).substr(0, 40);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '"') c = '?';
    eng::log(eng::LogLevel::Warning, "%s: %s holds \"%s\", which is not a whole number; using %lld", path.c_str(),
             where.c_str(), shown.c_str(), fallback);
    return fallback;
}

int rowId(const UserDataTable& table, const std::string& name) {
    for (const UserDataRow* row : table.rows) {
        if (name == row->name) return row->id;
    }
    return 0;
}

const UserDataTable& namedTable(UserDataBatch::Table table) {
    switch (table) {
        case UserDataBatch::Table::System: return UserDataRows::kSystemTable;
        case UserDataBatch::Table::Player: return UserDataRows::kPlayerTable;
        case UserDataBatch::Table::Etc: break;
    }
    return UserDataRows::kEtcTable;
}

// Runs `body` inside one transaction: all of it is stored, or (on a failure) none of it.
bool inTransaction(sqlite3* db, const std::string& path, const std::function<bool()>& body) {
    if (!execute(db, "BEGIN IMMEDIATE;", nullptr, nullptr, path)) return false;
    if (body() && execute(db, "COMMIT;", nullptr, nullptr, path)) {
        saved();
        eng::CommitSeam::passed();
        return true;
    }
    // A failed write to a full disk (and a failed commit) may have rolled the transaction back already.
    if (sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK;", nullptr, nullptr, path);
    return false;
}

constexpr const char* kBatchLost = "nothing of the batch saved";

// Stores one named value; false (logged, ending with what was lost) when the name or its row is
// unknown or the write fails.
bool updateNamed(sqlite3* db, const std::string& path, const UserDataTable& table, const std::string& name,
                 long long value, const std::string& lost) {
    const int id = rowId(table, name);
    if (id == 0) {
        eng::log(eng::LogLevel::Error, "%s has no row named \"%s\"; %s", table.name, name.c_str(), lost.c_str());
        return false;
    }
    Statement update(db, std::string("update ") + table.name + " set DATA = ?1 where ID=?2",
                     std::string("saving ") + std::to_string(value) + " in " + table.name + " row " + name, path);
    if (!update.bind(1, value).bind(2, id).run()) return false;
    if (sqlite3_changes(db) == 0) {
        eng::log(eng::LogLevel::Error, "%s: %s has no row %d (%s); %s", path.c_str(), table.name, id, name.c_str(),
                 lost.c_str());
        return false;
    }
    return true;
}

// Stores one weapon record in row `row`; false (logged, ending with what was lost) when the row is
// not there or the write fails.
bool updateWeapon(sqlite3* db, const std::string& path, long long row, const WeaponData& record,
                  const std::string& lost) {
    if (row < 0 || row >= kWeaponRowCnt) {
        eng::log(eng::LogLevel::Error, "weapon row %lld is outside 0-%d; %s", row, kWeaponRowCnt - 1, lost.c_str());
        return false;
    }
    Statement update(db,
                     std::string("UPDATE ") + kWeaponTable +
                         " SET type = ?2, unlock = ?3, level = ?4, fragcnt = ?5 WHERE ID = ?1",
                     "saving weapon row " + std::to_string(row), path);
    update.bind(1, row)
        .bind(2, record.type.getData())
        .bind(3, record.unlock.getData())
        .bind(4, record.level.getData())
        .bind(5, record.fragCnt.getData());
    if (!update.run()) return false;
    if (sqlite3_changes(db) == 0) {
        eng::log(eng::LogLevel::Error, "%s: %s has no row %lld; %s", path.c_str(), kWeaponTable, row, lost.c_str());
        return false;
    }
    return true;
}

}  // namespace

// One table as it is created and seeded: its columns, and the statement that adds a row from its ID
// (?1), its name (?2) and its seed (?3).
struct UserData::TableLayout {
    struct Seed {
        int id;
        std::string name;    // the NAME column, or what the row is
        long long seed;
        std::string start;   // how a restored row starts, for the warning
    };
    const char* name;
    const char* columns;
    const char* insert;
    std::vector<Seed> rows;
};

std::string UserData::databasePath() const { return eng::FileUtils::shared().getWritablePath() + kFileName; }

bool UserData::init() {
    {
        sqlite3* db = sqlistOpen();
        if (db == nullptr) return false;
        Connection connection(db);
        if (!checkDatabase(db)) return false;
        const std::optional<std::set<std::string>> tables = storedTables(db, databasePath());
        newFile = !tables || tables->empty();
    }
    generateSystemDataTable();
    generateWeaponDataTable();
    generatePlayerDataTable();
    generateEtcDataTable();
    renewVersion();
    return true;
}

sqlite3* UserData::sqlistOpen() {
    const std::string path = databasePath();
    // SQLite refuses a longer path with nothing but "unable to open database file".
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t length = std::filesystem::absolute(path).string().size();
    if (vfs != nullptr && length >= static_cast<size_t>(vfs->mxPathname)) {
        eng::log(eng::LogLevel::Error, "Can't open database: %s: the path is too long (%zu bytes; SQLite takes fewer than %d)",
                 path.c_str(), length, vfs->mxPathname);
        return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        eng::log(eng::LogLevel::Error, "Can't open database: %s: %s", path.c_str(), reason(db, nullptr, path).c_str());
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    say("Opened database successfully");
    return db;
}

bool UserData::sqliteDataExec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**),
                              void* context) {
    if (!execute(db, sql, callback, context, databasePath())) return false;
    saved();
    return true;
}

// A file that is not SQLite, is cut short or has a damaged page or index is refused before anything
// writes to it: repairing it could lose what is left, so it stays as it is for the player to keep.
bool UserData::checkDatabase(sqlite3* db) {
    const std::string path = databasePath();
    Statement check(db, "PRAGMA integrity_check", "checking the database", path);
    std::string verdict;
    if (check.nextRow()) verdict = check.text(0);
    if (check.busy()) {
        eng::log(eng::LogLevel::Error, "Can't open database: %s is in use by another program", path.c_str());
        return false;
    }
    if (!check.ok() || verdict != "ok") {
        eng::log(eng::LogLevel::Error, "Can't open database: %s is not a sound SQLite database%s%s", path.c_str(),
                 verdict.empty() ? "" : ": ", verdict.c_str());
        return false;
    }
    readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (readOnly) eng::log(eng::LogLevel::Warning, "%s is read-only: progress will not be saved", path.c_str());
    return true;
}

namespace {

std::vector<UserData::TableLayout::Seed> namedSeeds(const UserDataTable& table) {
    std::vector<UserData::TableLayout::Seed> seeds;
    for (const UserDataRow* row : table.rows) {
        seeds.push_back({row->id, row->name, row->seed, "with its first value " + std::to_string(row->seed)});
    }
    return seeds;
}

}  // namespace

void UserData::generateSystemDataTable() { generateNamedTable(UserDataRows::kSystemTable); }
void UserData::generatePlayerDataTable() { generateNamedTable(UserDataRows::kPlayerTable); }
void UserData::generateEtcDataTable() { generateNamedTable(UserDataRows::kEtcTable); }

void UserData::generateNamedTable(const UserDataTable& table) {
    const std::string insert = std::string("INSERT INTO ") + table.name + " (ID,NAME,DATA) VALUES (?1, ?2, ?3)";
    generateTable({table.name,
                   "(ID INT PRIMARY KEY     NOT NULL,NAME           TEXT    NOT NULL,DATA            INT     NOT NULL );",
                   insert.c_str(), namedSeeds(table)});
}

void UserData::generateWeaponDataTable() {
    TableLayout layout{kWeaponTable,
                   "(ID INT PRIMARY KEY,type            INT,unlock           INT,level           INT,fragcnt           INT);",
                   "INSERT INTO WEAPONDATATABLE (ID, type, unlock, level, fragcnt) VALUES (?1, ?3, 0, 0, 0)",
                   {}};
    for (int id = 0; id < kWeaponRowCnt; ++id) {
        layout.rows.push_back({id, "weapon type " + std::to_string(id), id, "locked at level 0"});
    }
    generateTable(layout);
}

// Creates the table if it is not there and adds, in one transaction, every described row it lacks;
// rows that are there are never touched. What a launch restores in a used file is reported.
void UserData::generateTable(const TableLayout& layout) {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    const std::optional<std::set<std::string>> tables = storedTables(db, path);
    if (!tables) return;
    const bool existed = tables->count(layout.name) != 0;
    if (!existed && !newFile) {
        eng::log(eng::LogLevel::Warning, "%s: the table %s was missing; created it anew with its first values",
                 path.c_str(), layout.name);
    }
    const std::string create = std::string("create table IF NOT EXISTS ") + layout.name + layout.columns;
    if (!sqliteDataExec(db, create.c_str(), nullptr, nullptr)) return;
    const std::optional<std::set<long long>> ids = storedIds(db, layout.name, path);
    if (!ids) return;

    std::vector<const TableLayout::Seed*> missing;
    for (const TableLayout::Seed& row : layout.rows) {
        if (ids->count(row.id) == 0) missing.push_back(&row);
    }
    if (missing.empty()) return;
    inTransaction(db, path, [&] {
        for (const TableLayout::Seed* row : missing) {
            Statement insert(db, layout.insert, std::string("seeding ") + layout.name + " row " + row->name, path);
            if (!insert.bind(1, row->id).bind(2, row->name.c_str()).bind(3, row->seed).run()) return false;
            if (existed) {
                eng::log(eng::LogLevel::Warning, "%s: %s had no row %d (%s); added it %s", path.c_str(), layout.name,
                         row->id, row->name.c_str(), row->start.c_str());
            }
        }
        return true;
    });
}

int UserData::getSystemDataTableId(const std::string& name) const { return rowId(UserDataRows::kSystemTable, name); }
int UserData::getPlayerDataTableId(const std::string& name) const { return rowId(UserDataRows::kPlayerTable, name); }
int UserData::getEtcDataTableId(const std::string& name) const { return rowId(UserDataRows::kEtcTable, name); }

long long UserData::getSystemData(const std::string& name) { return readValue(UserDataRows::kSystemTable, name); }
long long UserData::getPlayerData(const std::string& name) { return readValue(UserDataRows::kPlayerTable, name); }
long long UserData::getEtcData(const std::string& name) { return readValue(UserDataRows::kEtcTable, name); }
void UserData::setSystemData(const std::string& name, long long value) {
    writeValue(UserDataRows::kSystemTable, name, value);
}
void UserData::setPlayerData(const std::string& name, long long value) {
    writeValue(UserDataRows::kPlayerTable, name, value);
}
void UserData::setEtcData(const std::string& name, long long value) { writeValue(UserDataRows::kEtcTable, name, value); }

long long UserData::readValue(const UserDataTable& table, const std::string& name) {
    const int id = rowId(table, name);
    if (id == 0) {
        eng::log(eng::LogLevel::Error, "%s has no row named \"%s\"", table.name, name.c_str());
        return -1;
    }
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return -1;
    Connection connection(db);
    const std::string path = databasePath();
    Statement select(db, std::string("select DATA from ") + table.name + " where ID = ?1",
                     std::string("reading ") + table.name + " row " + name, path);
    select.bind(1, id);
    long long value = -1;
    bool found = false;
    long long seed = 0;
    for (const UserDataRow* row : table.rows)
        if (row->id == id) seed = row->seed;
    while (select.nextRow()) {
        value = wholeOr(select, 0, path, std::string(table.name) + " " + name, seed);
        found = true;
    }
    if (!found && select.ok()) {
        eng::log(eng::LogLevel::Error, "%s: %s has no row %d (%s)", path.c_str(), table.name, id, name.c_str());
    }
    return value;
}

void UserData::writeValue(const UserDataTable& table, const std::string& name, long long value) {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    if (updateNamed(db, databasePath(), table, name, value, std::to_string(value) + " not saved")) {
        saved();
        eng::CommitSeam::passed();
    }
}

namespace {

// The stored weapon rows by ID (0-21); a row that is not there stays empty. IDs come from the file,
// so one outside the table (a damaged index) is reported and skipped, never used as a position.
std::vector<std::optional<WeaponData>> readWeaponRows(sqlite3* db, const std::string& path) {
    std::vector<std::optional<WeaponData>> rows(kWeaponRowCnt);
    Statement select(db,
                     std::string("select ID, type, unlock, level, fragcnt from ") + kWeaponTable +
                         " where ID >= 0 and ID < ?1 order by ID",
                     "reading the weapon rows", path);
    select.bind(1, kWeaponRowCnt);
    while (select.nextRow()) {
        const long long id = select.column(0);
        if (id < 0 || id >= kWeaponRowCnt || rows[static_cast<size_t>(id)]) {
            eng::log(eng::LogLevel::Error, "%s: %s gave row ID %lld, outside 0-%d or twice; the file is damaged",
                     path.c_str(), kWeaponTable, id, kWeaponRowCnt - 1);
            continue;
        }
        const std::string where = std::string(kWeaponTable) + " row " + std::to_string(id) + " ";
        WeaponData record;
        record.init();
        record.setType(wholeOr(select, 1, path, where + "type", id));
        record.setUnLock(wholeOr(select, 2, path, where + "unlock", 0));
        record.setLevel(wholeOr(select, 3, path, where + "level", 0));
        record.setFragCnt(wholeOr(select, 4, path, where + "fragcnt", 0));
        rows[static_cast<size_t>(id)] = record;
    }
    if (!select.ok()) return {};
    return rows;
}

bool sameValues(const WeaponData& a, const WeaponData& b) {
    return a.type.getData() == b.type.getData() && a.unlock.getData() == b.unlock.getData() &&
           a.level.getData() == b.level.getData() && a.fragCnt.getData() == b.fragCnt.getData();
}

// What a weapon row holds when it is first added: its own type, locked, level 0.
WeaponData seedWeaponRow(size_t id) {
    WeaponData record;
    record.init();
    record.setType(static_cast<long long>(id));
    return record;
}

}  // namespace

std::vector<WeaponData> UserData::getWeaponDataTable() {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return {};
    Connection connection(db);
    const std::string path = databasePath();
    std::vector<WeaponData> list;
    const std::vector<std::optional<WeaponData>> rows = readWeaponRows(db, path);
    // A row that could not be restored keeps its place, so record n still belongs to row n.
    for (size_t id = 0; id < rows.size(); ++id) {
        if (rows[id]) {
            list.push_back(*rows[id]);
            continue;
        }
        eng::log(eng::LogLevel::Warning, "%s: %s has no row %zu; weapon type %zu counts as locked at level 0",
                 path.c_str(), kWeaponTable, id, id);
        list.push_back(seedWeaponRow(id));
    }
    return list;
}

void UserData::setWeaponDataTable(const std::vector<WeaponData>& list) {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    const std::vector<std::optional<WeaponData>> stored = readWeaponRows(db, path);
    if (stored.empty()) return;

    std::vector<size_t> changed;
    for (size_t n = 0; n < list.size(); ++n) {
        const bool present = n < stored.size() && stored[n];
        if (sameValues(list[n], present ? *stored[n] : seedWeaponRow(n))) continue;
        if (!present) {
            eng::log(eng::LogLevel::Error, "%s: %s has no row %zu; weapon type %lld not saved", path.c_str(),
                     kWeaponTable, n, list[n].type.getData());
            continue;
        }
        changed.push_back(n);
    }
    if (changed.empty()) return;
    inTransaction(db, path, [&] {
        for (size_t n : changed) {
            const std::string lost = "weapon type " + std::to_string(list[n].type.getData()) + " not saved";
            if (!updateWeapon(db, path, static_cast<long long>(n), list[n], lost)) return false;
        }
        return true;
    });
}

namespace {

// A test hook for the crash tests: with SKIRMORA_TEST_KILL_AFTER_ROWS=N in the environment the process
// kills itself (SIGKILL) right after the N-th row written by a batch, before the transaction commits.
void killHookAfterRow() {
    static const long long limit = [] {
        const char* text = std::getenv("SKIRMORA_TEST_KILL_AFTER_ROWS");
        return text ? std::atoll(text) : 0LL;
    }();
    static long long rows = 0;
    if (limit > 0 && ++rows >= limit) std::raise(SIGKILL);
}

}  // namespace

bool UserData::saveTogether(const UserDataBatch& batch) {
    if (batch.empty()) return true;
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return false;
    Connection connection(db);
    const std::string path = databasePath();
    return inTransaction(db, path, [&] {
        for (const UserDataBatch::Value& value : batch.values) {
            if (!updateNamed(db, path, namedTable(value.table), value.name, value.value, kBatchLost)) return false;
            killHookAfterRow();
        }
        for (const UserDataBatch::WeaponRow& weapon : batch.weapons) {
            if (!updateWeapon(db, path, weapon.row, weapon.record, kBatchLost)) return false;
            killHookAfterRow();
        }
        return true;
    });
}

void UserData::renewVersion() {}
