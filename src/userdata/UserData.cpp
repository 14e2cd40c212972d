/*
 * Stores the player's progress in one SQLite file: three tables of named whole numbers and one
 * table of weapon rows. init checks the file, then creates the tables and adds the rows that are
 * absent. Later reads and writes look a name up in the lists below, open a connection for that one
 * operation and close it on return. Failures are logged; reads report them as -1 or an empty list.
 * Rows are added during init alone, as the writers use UPDATE, and several changes that belong
 * together go through one transaction.
 */
#include "userdata/UserData.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <span>

#include "data/WeaponStaticUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kWeaponTable = "WEAPONDATATABLE";
// Weapon IDs run from 0 to one below this count, unlike the named rows, whose IDs start at 1.
constexpr int kWeaponRowCnt = WeaponStaticUtils::kOwnedWeaponTypeCnt;

// The seed is the value a row gets when it is first added; an existing row keeps its own.
struct NamedRow {
    int id;
    const char* name;
    long long seed;
};

// Reads and writes find a row by ID, not by its stored name, so giving a name another ID would
// point it at a different stored value.
constexpr NamedRow kSystemRows[] = {{1, "SYSTEMVERSION", 1}, {2, "SYSTEMRUNCNT", 0}, {3, "SYSTEMDAYCNT", 0}};
constexpr NamedRow kPlayerRows[] = {
    {1, "PLAYERSHURIKENFRAGCNT", 0}, {2, "KNIFEFRAGCNT", 0}, {3, "GEMCNT", 0}, {4, "PLAYERMAXSTAGE", 0}};
// The names are shared with EtcDataManager. The arrow's seed of 1 equals the lowest value that
// class accepts for it.
constexpr NamedRow kEtcRows[] = {
    {1, "ETCARROWUPGRADE", 1},        {2, "ETCTHREEARROWPASSIVE", 0},  {3, "ETCTALLBARPASSIVE", 0},
    {4, "ETCBIGARROWPASSIVE", 0},     {5, "ETCTHREETIMEBARPASSIVE", 0}, {6, "ETCKNIFEPOWERPASSIVE", 0},
    {7, "ETCSHURIKENPOWERPASSIVE", 0},
};

// The notices of a successful open and write; frequent, so only at the debug level.
// The database's success notices are the game's own output and go to standard output.
void say(const char* text) { std::printf("%s\n", text); }

// sqlite3_errmsg describes the latest call on the connection, so this must run before another
// SQLite call replaces the text. A null handle means SQLite could not allocate one.
void logSqlError(sqlite3* db, const char* what, const std::string& path) {
    eng::log(eng::LogLevel::Error, "SQL error: %s (%s, %s)", db ? sqlite3_errmsg(db) : "out of memory", what,
             path.c_str());
}

bool execute(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context,
             const std::string& path) {
    // SQLite allocates the message on an error and the caller has to free it with sqlite3_free,
    // which accepts null. When there is no message, the connection's own error text is used.
    char* message = nullptr;
    if (sqlite3_exec(db, sql, callback, context, &message) == SQLITE_OK) return true;
    eng::log(eng::LogLevel::Error, "SQL error: %s (running \"%s\" on %s)", message ? message : sqlite3_errmsg(db), sql,
             path.c_str());
    sqlite3_free(message);
    return false;
}

// Closes the connection when the operation ends.
struct Connection {
    explicit Connection(sqlite3* opened) : db(opened) {}
    // sqlite3_close refuses while a statement is still open. A Connection is therefore declared
    // before the Statements that use it, since locals are destroyed in reverse order. Closing null
    // does nothing.
    ~Connection() { sqlite3_close(db); }
    // A copy would close the same handle twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* db;
};

// One prepared statement; errors are logged with what the statement was for.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql, std::string what, std::string path)
        : db_(db), what_(std::move(what)), path_(std::move(path)) {
        // A failed prepare leaves stmt_ null, and ok() then turns the later binds and steps into
        // no-ops, so callers need not test the constructor separately.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A failure sticks: once failed_ is set it is not cleared, so a whole chain of binds can be
    // judged by one test at the end.
    bool ok() const { return stmt_ != nullptr && !failed_; }
    // SQLite numbers parameters from 1. Returning the statement lets the binds be chained up to
    // run().
    Statement& bind(int index, long long value) {
        if (ok() && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail();
        return *this;
    }
    Statement& bind(int index, const char* text) {
        // SQLITE_STATIC tells SQLite not to copy the text, so it must stay alive until the
        // statement has run. The row names bound here are string literals, which do.
        if (ok() && sqlite3_bind_text(stmt_, index, text, -1, SQLITE_STATIC) != SQLITE_OK) fail();
        return *this;
    }
    // True while a row is there; a failure is logged and ends the rows.
    bool nextRow() {
        if (!ok()) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        // The end of the rows and an error both return false; callers tell them apart with ok().
        // Stepping again after the end would start the statement anew, so loops stop at the first
        // false.
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    // For statements without results: steps to the end and reports whether every bind and step
    // succeeded.
    bool run() {
        while (nextRow()) {
        }
        return ok();
    }
    // Columns count from 0, unlike the parameters of bind, and may be read only after nextRow
    // returned true. A NULL reads as 0.
    long long column(int index) const { return sqlite3_column_int64(stmt_, index); }
    std::string text(int index) const {
        // The pointer lasts only until the next step or the finalize, so the text is copied into a
        // string; NULL becomes an empty one.
        const unsigned char* t = sqlite3_column_text(stmt_, index);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    void fail() {
        failed_ = true;
        logSqlError(db_, what_.c_str(), path_);
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
    std::string what_;
    std::string path_;
};

// Every ID stored in the table, or nothing when the table cannot be read.
std::optional<std::set<long long>> storedIds(sqlite3* db, const char* table, const std::string& path) {
    // SQLite cannot bind a table name as a parameter, so it is joined into the text; the callers
    // pass names fixed in the code.
    Statement select(db, std::string("select ID from ") + table, std::string("reading the rows of ") + table, path);
    std::set<long long> ids;
    while (select.nextRow()) ids.insert(select.column(0));
    // An empty set means a table without rows, which is to be filled. A failed read has to look
    // different, or the seeding would try to add rows that already exist.
    if (!select.ok()) return std::nullopt;
    return ids;
}

}  // namespace

// The span does not own its rows; it points at the constant arrays above, which last as long as
// the program.
struct UserData::NamedTable {
    const char* name;
    std::span<const NamedRow> rows;
};

const UserData::NamedTable& UserData::systemTable() {
    static const NamedTable table{"GAMESYSTEMTABLE", kSystemRows};
    return table;
}

const UserData::NamedTable& UserData::playerTable() {
    static const NamedTable table{"PLAYERDATATABLE", kPlayerRows};
    return table;
}

const UserData::NamedTable& UserData::etcTable() {
    static const NamedTable table{"ETCDATATABLE", kEtcRows};
    return table;
}

namespace {

// Compares the exact text, so GEMCNT gives 3 and gemcnt gives 0. Zero can mean "unknown" because
// the named rows start at 1.
int rowId(std::span<const NamedRow> rows, const std::string& name) {
    for (const NamedRow& row : rows) {
        if (name == row.name) return row.id;
    }
    return 0;
}

// Runs `body` inside one transaction: all of it is stored, or (on a failure) none of it.
bool inTransaction(sqlite3* db, const std::string& path, const std::function<bool()>& body) {
    // IMMEDIATE takes the write lock at once, so a competing writer makes this line fail instead
    // of a statement halfway through. Transactions do not nest: the body must not call
    // inTransaction on the same connection.
    if (!execute(db, "BEGIN IMMEDIATE;", nullptr, nullptr, path)) return false;
    if (body() && execute(db, "COMMIT;", nullptr, nullptr, path)) {
        say("sql successfully");
        return true;
    }
    // Reached when the body returns false and also when COMMIT fails. After some errors SQLite has
    // already rolled back by itself; this command then fails and is logged, and the result is
    // false all the same.
    execute(db, "ROLLBACK;", nullptr, nullptr, path);
    return false;
}

}  // namespace

std::string UserData::databasePath() const { return eng::FileUtils::shared().getWritablePath() + kFileName; }

bool UserData::init() {
    {
        // The block closes this connection before the generators open their own. When the check
        // fails, init stops before a table is created or a row added.
        sqlite3* db = sqlistOpen();
        if (db == nullptr) return false;
        Connection connection(db);
        if (!checkDatabase(db)) return false;
    }
    // The generators log their failures and return nothing, so they do not change the result of
    // init.
    generateSystemDataTable();
    generateWeaponDataTable();
    generatePlayerDataTable();
    generateEtcDataTable();
    renewVersion();
    return true;
}

sqlite3* UserData::sqlistOpen() {
    const std::string path = databasePath();
    sqlite3* db = nullptr;
    // Creates the file when there is none. Opening does not yet read the contents, so a file that
    // is no database can still get through here and is caught by checkDatabase. The caller owns
    // the handle and has to close it.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        eng::log(eng::LogLevel::Error, "Can't open database: %s: %s", path.c_str(),
                 db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand out a handle even when opening fails, and it must be closed too. The
        // error text belongs to the handle, so it is logged first.
        sqlite3_close(db);
        return nullptr;
    }
    say("Opened database successfully");
    return db;
}

bool UserData::sqliteDataExec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**),
                              void* context) {
    if (!execute(db, sql, callback, context, databasePath())) return false;
    say("sql successfully");
    return true;
}

// A file that is not SQLite, or is cut short, is refused before anything writes to it.
bool UserData::checkDatabase(sqlite3* db) {
    const std::string path = databasePath();
    Statement check(db, "PRAGMA quick_check", "checking the database", path);
    std::string verdict;
    // quick_check answers with the single row "ok" for a sound file, otherwise with descriptions
    // of the damage, of which the first is enough for the log. A file that is not a database makes
    // the statement itself fail and leaves the verdict empty.
    if (check.nextRow()) verdict = check.text(0);
    if (!check.ok() || verdict != "ok") {
        eng::log(eng::LogLevel::Error, "Can't open database: %s is not a sound SQLite database%s%s", path.c_str(),
                 verdict.empty() ? "" : ": ", verdict.c_str());
        return false;
    }
    // SQLite falls back to read-only access when the file is write-protected, so a successful open
    // does not prove that it can be written. Stored values can still be read, hence a warning and
    // not a refusal.
    if (sqlite3_db_readonly(db, "main") == 1) {
        eng::log(eng::LogLevel::Warning, "%s is read-only: progress will not be saved", path.c_str());
    }
    return true;
}

void UserData::generateSystemDataTable() { generateNamedTable(systemTable()); }
void UserData::generatePlayerDataTable() { generateNamedTable(playerTable()); }
void UserData::generateEtcDataTable() { generateNamedTable(etcTable()); }

// Creates the table if needed, compares the stored IDs with the list and inserts the difference.
// With IDs 1 to 6 stored in the etc table, just row 7 is added, with its seed 0.
void UserData::generateNamedTable(const NamedTable& table) {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    const std::string create = std::string("create table IF NOT EXISTS ") + table.name +
                               "(ID INT PRIMARY KEY     NOT NULL,NAME           TEXT    NOT NULL,"
                               "DATA            INT     NOT NULL );";
    if (!sqliteDataExec(db, create.c_str(), nullptr, nullptr)) return;
    const std::optional<std::set<long long>> ids = storedIds(db, table.name, path);
    if (!ids) return;

    // Only rows that are not there get their seed, so no stored value is ever replaced.
    std::vector<const NamedRow*> missing;
    for (const NamedRow& row : table.rows) {
        if (ids->count(row.id) == 0) missing.push_back(&row);
    }
    if (missing.empty()) return;
    // One transaction for all the inserts, so a failure does not leave the table half filled.
    inTransaction(db, path, [&] {
        for (const NamedRow* row : missing) {
            Statement insert(db, std::string("INSERT INTO ") + table.name + " (ID,NAME,DATA) VALUES (?1, ?2, ?3)",
                             std::string("seeding ") + table.name + " row " + row->name, path);
            if (!insert.bind(1, row->id).bind(2, row->name).bind(3, row->seed).run()) return false;
            // ids was read before the inserts, so it stays empty for a new table, where missing
            // rows are expected. A gap in a table that already had rows is reported.
            if (!ids->empty()) {
                eng::log(eng::LogLevel::Warning, "%s: %s had no row %d (%s); added it with its first value %lld",
                         path.c_str(), table.name, row->id, row->name, row->seed);
            }
        }
        return true;
    });
}

void UserData::generateWeaponDataTable() {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    const std::string create = std::string("create table IF NOT EXISTS ") + kWeaponTable +
                               "(ID INT PRIMARY KEY,type            INT,unlock           INT,"
                               "level           INT,fragcnt           INT);";
    if (!sqliteDataExec(db, create.c_str(), nullptr, nullptr)) return;
    const std::optional<std::set<long long>> ids = storedIds(db, kWeaponTable, path);
    if (!ids) return;

    std::vector<int> missing;
    // Same method as for the named tables, but the wanted IDs are simply counted from 0.
    for (int id = 0; id < kWeaponRowCnt; ++id) {
        if (ids->count(id) == 0) missing.push_back(id);
    }
    if (missing.empty()) return;
    inTransaction(db, path, [&] {
        for (int id : missing) {
            // Parameter 1 stands in the values twice, so a single bind fills both ID and type: row
            // 5 starts as type 5, locked, at level 0 and without fragments.
            Statement insert(db,
                             std::string("INSERT INTO ") + kWeaponTable +
                                 " (ID, type, unlock, level, fragcnt) VALUES (?1, ?1, 0, 0, 0)",
                             "adding weapon row " + std::to_string(id), path);
            if (!insert.bind(1, id).run()) return false;
            if (!ids->empty()) {
                eng::log(eng::LogLevel::Warning, "%s: %s had no row %d; added it locked at level 0", path.c_str(),
                         kWeaponTable, id);
            }
        }
        return true;
    });
}

// These three give 0 for a name that is not in the list.
int UserData::getSystemDataTableId(const std::string& name) const { return rowId(systemTable().rows, name); }
int UserData::getPlayerDataTableId(const std::string& name) const { return rowId(playerTable().rows, name); }
int UserData::getEtcDataTableId(const std::string& name) const { return rowId(etcTable().rows, name); }

// A getter returns -1 for an unknown name, an absent row or a database error; a caller cannot tell
// that from a stored -1.
long long UserData::getSystemData(const std::string& name) { return readValue(systemTable(), name); }
long long UserData::getPlayerData(const std::string& name) { return readValue(playerTable(), name); }
long long UserData::getEtcData(const std::string& name) { return readValue(etcTable(), name); }
void UserData::setSystemData(const std::string& name, long long value) { writeValue(systemTable(), name, value); }
void UserData::setPlayerData(const std::string& name, long long value) { writeValue(playerTable(), name, value); }
void UserData::setEtcData(const std::string& name, long long value) { writeValue(etcTable(), name, value); }

long long UserData::readValue(const NamedTable& table, const std::string& name) {
    const int id = rowId(table.rows, name);
    // The name is tested before the file is opened, so an unknown one costs no connection.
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
    // ID is the primary key, so the loop sees at most one row.
    while (select.nextRow()) {
        value = select.column(0);
        found = true;
    }
    // Reports just the absent row; an SQL error has already been logged by the statement.
    if (!found && select.ok()) {
        eng::log(eng::LogLevel::Error, "%s: %s has no row %d (%s)", path.c_str(), table.name, id, name.c_str());
    }
    return value;
}

void UserData::writeValue(const NamedTable& table, const std::string& name, long long value) {
    const int id = rowId(table.rows, name);
    if (id == 0) {
        eng::log(eng::LogLevel::Error, "%s has no row named \"%s\"; %lld not saved", table.name, name.c_str(), value);
        return;
    }
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    Statement update(db, std::string("update ") + table.name + " set DATA = ?1 where ID=?2",
                     std::string("saving ") + std::to_string(value) + " in " + table.name + " row " + name, path);
    if (!update.bind(1, value).bind(2, id).run()) return;
    // SQLite counts the rows an UPDATE matches even if the value stays the same, so 0 means that
    // the row is absent, not that nothing changed.
    if (sqlite3_changes(db) == 0) {
        eng::log(eng::LogLevel::Error, "%s: %s has no row %d (%s); %lld not saved", path.c_str(), table.name, id,
                 name.c_str(), value);
        return;
    }
    say("sql successfully");
}

namespace {

// The stored weapon rows by ID (0-21); a row that is not there stays empty.
std::vector<std::optional<WeaponData>> readWeaponRows(sqlite3* db, const std::string& path) {
    std::vector<std::optional<WeaponData>> rows(kWeaponRowCnt);
    // The WHERE clause keeps the IDs within the size of rows, which is what makes the indexing
    // below valid.
    Statement select(db,
                     std::string("select ID, type, unlock, level, fragcnt from ") + kWeaponTable +
                         " where ID >= 0 and ID < ?1 order by ID",
                     "reading the weapon rows", path);
    select.bind(1, kWeaponRowCnt);
    while (select.nextRow()) {
        WeaponData record;
        record.init();
        record.setType(select.column(1));
        record.setUnLock(select.column(2));
        record.setLevel(select.column(3));
        record.setFragCnt(select.column(4));
        rows[static_cast<size_t>(select.column(0))] = record;
    }
    // An empty vector stands for a failed read. A successful one has kWeaponRowCnt entries, even
    // when some or all of them hold no value.
    if (!select.ok()) return {};
    return rows;
}

// Compares the plain numbers of all four stored columns; a column added to the weapon table must
// be added here too, or a change in it alone would not be saved.
bool sameValues(const WeaponData& a, const WeaponData& b) {
    return a.type.getData() == b.type.getData() && a.unlock.getData() == b.unlock.getData() &&
           a.level.getData() == b.level.getData() && a.fragCnt.getData() == b.fragCnt.getData();
}

// What a weapon row holds when it is first added: its own type, locked, level 0.
WeaponData seedWeaponRow(size_t id) {
    // Must agree with the values that generateWeaponDataTable inserts, as both describe an
    // untouched weapon.
    WeaponData record;
    record.init();
    record.setType(static_cast<long long>(id));
    return record;
}

}  // namespace

// Returns one record per weapon row in ID order, or an empty list when the database cannot be
// opened or read.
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

// Saves only the records that differ from what is stored. If record 5 alone went from level 2 to
// 3, one UPDATE is sent; rows beyond the end of the list are left as they are.
void UserData::setWeaponDataTable(const std::vector<WeaponData>& list) {
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return;
    Connection connection(db);
    const std::string path = databasePath();
    const std::vector<std::optional<WeaponData>> stored = readWeaponRows(db, path);
    if (stored.empty()) return;

    std::vector<size_t> changed;
    for (size_t n = 0; n < list.size(); ++n) {
        // The size test comes first, so a list longer than the table does not read past the stored
        // rows.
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
    // The changed rows are stored together or not at all.
    inTransaction(db, path, [&] {
        for (size_t n : changed) {
            const WeaponData& record = list[n];
            Statement update(db,
                             std::string("UPDATE ") + kWeaponTable +
                                 " SET type = ?2, unlock = ?3, level = ?4, fragcnt = ?5 WHERE ID = ?1",
                             "saving weapon row " + std::to_string(n), path);
            update.bind(1, static_cast<long long>(n))
                .bind(2, record.type.getData())
                .bind(3, record.unlock.getData())
                .bind(4, record.level.getData())
                .bind(5, record.fragCnt.getData());
            if (!update.run()) return false;
        }
        return true;
    });
}

// Stores named values and weapon rows in a single transaction and returns true once it is
// committed. An empty batch succeeds without opening the file.
bool UserData::saveTogether(const UserDataBatch& batch) {
    if (batch.empty()) return true;
    sqlite3* db = sqlistOpen();
    if (db == nullptr) return false;
    Connection connection(db);
    const std::string path = databasePath();
    // A false from the body undoes the updates before it. If a batch lowers GEMCNT and changes
    // weapon row 3, but row 3 is absent, the gem count goes back as well.
    return inTransaction(db, path, [&] {
        for (const UserDataBatch::Value& value : batch.values) {
            // Whatever is neither System nor Player goes to the etc table, so a new kind of table
            // needs its own case here.
            const NamedTable& table = value.table == UserDataBatch::Table::System ? systemTable()
                                      : value.table == UserDataBatch::Table::Player ? playerTable()
                                                                                    : etcTable();
            const int id = rowId(table.rows, value.name);
            if (id == 0) {
                eng::log(eng::LogLevel::Error, "%s has no row named \"%s\"; nothing of the batch saved", table.name,
                         value.name.c_str());
                return false;
            }
            Statement update(db, std::string("update ") + table.name + " set DATA = ?1 where ID=?2",
                             std::string("saving ") + std::to_string(value.value) + " in " + table.name + " row " +
                                 value.name,
                             path);
            if (!update.bind(1, value.value).bind(2, id).run()) return false;
            // An UPDATE that matches no row is no SQL error, so it has to be turned into a failure
            // here for the rollback to happen.
            if (sqlite3_changes(db) == 0) {
                eng::log(eng::LogLevel::Error, "%s: %s has no row %d (%s); nothing of the batch saved", path.c_str(),
                         table.name, id, value.name.c_str());
                return false;
            }
        }
        for (const UserDataBatch::WeaponRow& weapon : batch.weapons) {
            // Unlike the named values, a weapon row comes as a plain number with no list to look
            // it up in, so its range is tested directly.
            if (weapon.row < 0 || weapon.row >= kWeaponRowCnt) {
                eng::log(eng::LogLevel::Error, "weapon row %d is out of range; nothing of the batch saved", weapon.row);
                return false;
            }
            const WeaponData& record = weapon.record;
            Statement update(db,
                             std::string("UPDATE ") + kWeaponTable +
                                 " SET type = ?2, unlock = ?3, level = ?4, fragcnt = ?5 WHERE ID = ?1",
                             "saving weapon row " + std::to_string(weapon.row), path);
            update.bind(1, static_cast<long long>(weapon.row))
                .bind(2, record.type.getData())
                .bind(3, record.unlock.getData())
                .bind(4, record.level.getData())
                .bind(5, record.fragCnt.getData());
            if (!update.run()) return false;
            if (sqlite3_changes(db) == 0) {
                eng::log(eng::LogLevel::Error, "%s: %s has no row %d; nothing of the batch saved", path.c_str(),
                         kWeaponTable, weapon.row);
                return false;
            }
        }
        return true;
    });
}

void UserData::renewVersion() {}
