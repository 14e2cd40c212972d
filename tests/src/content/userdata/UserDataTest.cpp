/*
 * Runs UserData against a real SQLite file in a temporary directory and judges it from outside. A
 * test usually calls init(), changes the file through the fixture's sql() or by overwriting bytes,
 * then calls UserData again and compares stored rows, returned records and captured stderr text.
 * The tests go through the shared UserData instance, while the fixture's helpers open and close
 * their own connection per call, so what they read has really reached the file. The helpers at the
 * top join whole tables into one string, which lets a single comparison show that nothing else
 * changed. Later tests damage, lock, remove or block the file and check that a refused or failed
 * operation leaves the stored data as it was.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "UserDataFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFile.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Binary mode and stream buffer iterators keep each byte, including zeros and line ends, so two
// results can be compared for an untouched file. A file that cannot be opened reads as an empty
// string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before SQLite opens it next. Truncation matters when the new content is shorter than the old.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The file with one interior page of a table overwritten: its right-most child pointer now repeats its
// first one. Every row still reads (one leaf twice, another never), so only a check of the file's
// structure finds the damage.
std::string withInteriorPageOverwritten(const std::string& whole, long long page) {
    // SQLite stores its header numbers with the high byte first. The casts to uint8_t stop a byte
    // of 0x80 or more from being sign-extended: 0x10 0x00 gives 4096, and 0x00 0xF0 gives 240
    // rather than a huge value.
    auto big16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<uint8_t>(whole[at])) << 8 | static_cast<uint8_t>(whole[at + 1]);
    };
    // The page size stands at offset 16 of the file header. 65536 does not fit in two bytes, so
    // the format writes it as 1.
    const size_t pageSize = big16(16) == 1 ? 65536 : big16(16);
    // SQLite numbers pages from 1: with 4096-byte pages, page 3 starts at byte 8192.
    const size_t start = static_cast<size_t>(page - 1) * pageSize;
    // The test for page < 2 must come first, because page 0 would wrap start round to a huge
    // number. Page 1 is excluded as well, since its page header sits behind the 100-byte file
    // header and the offsets below would not fit. An empty result tells the caller that nothing
    // was damaged.
    if (page < 2 || start + pageSize > whole.size() || whole[start] != 0x05) return "";   // not an interior table page
    // An interior page has a 12-byte header, followed by two-byte cell offsets counted from the
    // start of the page. The first offset leads to the first cell, which begins with the four-byte
    // number of its left child page.
    const size_t firstCell = start + big16(start + 12);
    std::string bytes = whole;
    // Bytes 8 to 11 of the page header hold the right-most child. Copying four bytes over four
    // keeps the file's length and all other offsets unchanged.
    bytes.replace(start + 8, 4, whole, firstCell, 4);
    return bytes;
}

// Adds access to the shared UserData instance and the row-to-text helpers. The instance is fetched
// while the fixture is constructed, before SetUp chooses this test's directory, so a test has to
// call init() itself before it can expect tables in the file.
class UserDataTest : public UserDataFixture {
protected:
    UserData& data = *UserData::getInstance();

    // "ID|NAME|DATA" rows of a named-value table, in ID order.
    std::string namedRows(const std::string& table) {
        // The sorting is done in the subquery because group_concat joins rows in the order they
        // reach it. An empty table makes it NULL, which query() returns as "<null>".
        return query("select group_concat(ID || '|' || NAME || '|' || DATA, ' ') from (select * from " + table +
                     " order by ID)");
    }
    // Gives one entry per row, such as "6:6,0,2,0" for ID 6 with type 6, locked, level 2 and no
    // fragments, again in ID order.
    std::string weaponRows() {
        return query("select group_concat(ID || ':' || type || ',' || unlock || ',' || level || ',' || fragcnt, ' ') "
                     "from (select * from WEAPONDATATABLE order by ID)");
    }
    // Builds the text weaponRows() gives for untouched rows, where the type equals the ID and the
    // other columns are 0. Starting from 20 it yields "20:20,0,0,0 21:21,0,0,0".
    static std::string seededWeaponRows(int from = 0) {
        std::string rows;
        for (int i = from; i < 22; ++i) rows += (rows.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(i) + ",0,0,0";
        return rows;
    }
    // Column name, declared type, not-null and primary-key flags of every column.
    std::string columns(const std::string& table) {
        // NOTNULL is an SQL keyword in SQLite, so the column of that name has to be quoted. A
        // column then reads like "ID INT 1 1": declared INT, not null, first in the primary key.
        return query("select group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ') from "
                     "pragma_table_info('" + table + "')");
    }
};

// The seed strings have the form namedRows() produces, so a change to the seeds, to their order or
// to that format must be made in both places.
const char* kSystemSeeds = "1|SYSTEMVERSION|1 2|SYSTEMRUNCNT|0 3|SYSTEMDAYCNT|0";
const char* kPlayerSeeds = "1|PLAYERSHURIKENFRAGCNT|0 2|KNIFEFRAGCNT|0 3|GEMCNT|0 4|PLAYERMAXSTAGE|0";
const char* kEtcSeeds =
    "1|ETCARROWUPGRADE|1 2|ETCTHREEARROWPASSIVE|0 3|ETCTALLBARPASSIVE|0 4|ETCBIGARROWPASSIVE|0 "
    "5|ETCTHREETIMEBARPASSIVE|0 6|ETCKNIFEPOWERPASSIVE|0 7|ETCSHURIKENPOWERPASSIVE|0";

TEST_F(UserDataTest, FirstInitCreatesTheFourTablesWithTheirColumnsAndSeeds) {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(data.init());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a new file has nothing missing to report";
    // Filtering on type 'table' leaves out the indexes SQLite creates for primary keys, which are
    // listed in sqlite_master too.
    EXPECT_EQ(query("select group_concat(name, ' ') from (select name from sqlite_master where type = 'table' "
                    "order by name)"),
              "ETCDATATABLE GAMESYSTEMTABLE PLAYERDATATABLE WEAPONDATATABLE");
    for (const char* table : {"GAMESYSTEMTABLE", "PLAYERDATATABLE", "ETCDATATABLE"}) {
        EXPECT_EQ(columns(table), "ID INT 1 1, NAME TEXT 1 0, DATA INT 1 0") << table;
    }
    // ID is declared INT, not INTEGER, so SQLite does not make it the rowid: it stays a nullable
    // column with an automatic index of its own. The damaged index test further down depends on
    // that index.
    EXPECT_EQ(columns("WEAPONDATATABLE"), "ID INT 0 1, type INT 0 0, unlock INT 0 0, level INT 0 0, fragcnt INT 0 0");
    EXPECT_EQ(namedRows("GAMESYSTEMTABLE"), kSystemSeeds);
    EXPECT_EQ(namedRows("PLAYERDATATABLE"), kPlayerSeeds);
    EXPECT_EQ(namedRows("ETCDATATABLE"), kEtcSeeds);
    EXPECT_EQ(weaponRows(), seededWeaponRows());
}

TEST_F(UserDataTest, LaterInitsKeepEveryStoredValueAndReportNoError) {
    ASSERT_TRUE(data.init());
    // Each table gets a value that differs from its seed. ETCARROWUPGRADE goes from 1 to 0, so a
    // seed written back over a stored zero would show as well.
    sql("update GAMESYSTEMTABLE set DATA = 5 where ID = 2; update PLAYERDATATABLE set DATA = 77 where ID = 3;"
        "update ETCDATATABLE set DATA = 0 where ID = 1; update WEAPONDATATABLE set unlock = 1, level = 4 where ID = 3;");
    const std::string before = namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") +
                               weaponRows();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(data.init());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") + weaponRows(),
              before);
    // Proves the edits were in the text being compared; without it, updates that matched no row
    // would let the comparison pass on plain seeds.
    EXPECT_THAT(before, HasSubstr("2|SYSTEMRUNCNT|5"));
}

TEST_F(UserDataTest, RowsMissingFromAnExistingFileComeBackWithTheirSeedAlone) {
    ASSERT_TRUE(data.init());
    // Changed rows stand beside deleted ones, so the second init() has to fill the gaps without
    // resetting PLAYERSHURIKENFRAGCNT from 40 or weapon 6 from level 2.
    sql("update PLAYERDATATABLE set DATA = 40 where ID = 1; delete from PLAYERDATATABLE where ID = 3;"
        "delete from WEAPONDATATABLE where ID = 5 or ID >= 20; update WEAPONDATATABLE set level = 2 where ID = 6;");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(data.init());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("PLAYERDATATABLE had no row 3 (GEMCNT)"));
    EXPECT_THAT(log, HasSubstr("WEAPONDATATABLE had no row 5"));
    EXPECT_EQ(namedRows("PLAYERDATATABLE"), "1|PLAYERSHURIKENFRAGCNT|40 2|KNIFEFRAGCNT|0 3|GEMCNT|0 4|PLAYERMAXSTAGE|0");
    std::string expected = seededWeaponRows();
    // The searched text is 9 characters long, and its first match is row 6 itself: row 16 reads
    // "16:16,0,0,0", which does not contain "6:6".
    expected.replace(expected.find("6:6,0,0,0"), 9, "6:6,0,2,0");
    EXPECT_EQ(weaponRows(), expected);
    // A restored row sits where its ID says, so reading by position finds it.
    const std::vector<WeaponData> list = data.getWeaponDataTable();
    ASSERT_EQ(list.size(), 22u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].type.getData(), static_cast<long long>(i));
}

// Twenty rows means IDs 0 to 19. Row 19 is unlocked first, to show that the last row still present
// keeps its value when 20 and 21 are added behind it.
TEST_F(UserDataTest, AWeaponTableOfTwentyRowsGetsRowsTwentyAndTwentyOneBack) {
    ASSERT_TRUE(data.init());
    sql("delete from WEAPONDATATABLE where ID >= 20; update WEAPONDATATABLE set unlock = 1 where ID = 19;");
    ASSERT_TRUE(data.init());
    EXPECT_EQ(number("select count(*) from WEAPONDATATABLE"), 22);
    EXPECT_EQ(query("select type || ',' || unlock || ',' || level || ',' || fragcnt from WEAPONDATATABLE where ID = 19"),
              "19,1,0,0");
    EXPECT_EQ(query("select group_concat(ID || ':' || type, ' ') from WEAPONDATATABLE where ID >= 20"), "20:20 21:21");
}

// A row the launch could not restore must not shift the rows behind it onto other weapon types.
TEST_F(UserDataTest, AMissingWeaponRowKeepsEveryOtherRecordAtItsOwnPosition) {
    ASSERT_TRUE(data.init());
    // No init() follows the deletion, so row 5 is still absent when the table is read and
    // getWeaponDataTable() has to cope with the gap itself.
    sql("delete from WEAPONDATATABLE where ID = 5; update WEAPONDATATABLE set unlock = 1, level = 2 where ID = 6;"
        "update WEAPONDATATABLE set unlock = 1 where ID = 21;");
    testing::internal::CaptureStderr();
    std::vector<WeaponData> list = data.getWeaponDataTable();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("WEAPONDATATABLE has no row 5"));
    ASSERT_EQ(list.size(), 22u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].type.getData(), static_cast<long long>(i));
    // Position 5 is filled with a record of type 5 that is locked and at level 0, so the list
    // keeps its 22 entries and index equals weapon type.
    EXPECT_EQ(list[5].unlock.getData() + list[5].level.getData(), 0);
    EXPECT_EQ(list[6].level.getData(), 2);
    EXPECT_EQ(list[21].unlock.getData(), 1);

    // Saving writes each record to its own row; the missing one is reported only once it has changed.
    logWeaponUpdates();
    // Level 2 becomes 3 in the list only; the file changes when the list is saved.
    list[6].sumLevel(1);
    testing::internal::CaptureStderr();
    data.setWeaponDataTable(list);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(weaponUpdates(), "6");
    EXPECT_EQ(query("select unlock || ',' || level from WEAPONDATATABLE where ID = 6"), "1,3");
    list[5].unLock();
    testing::internal::CaptureStderr();
    data.setWeaponDataTable(list);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("has no row 5; weapon type 5 not saved"));
    // The log still holds the single 6. Row 6 already had level 3 and was not written again, and
    // an UPDATE that finds no row 5 fires no row trigger.
    EXPECT_EQ(weaponUpdates(), "6");
}

TEST_F(UserDataTest, NamedValuesReadAndWriteByRowName) {
    ASSERT_TRUE(data.init());
    EXPECT_EQ(data.getSystemDataTableId("SYSTEMDAYCNT"), 3);
    EXPECT_EQ(data.getPlayerDataTableId("PLAYERMAXSTAGE"), 4);
    EXPECT_EQ(data.getEtcDataTableId("ETCSHURIKENPOWERPASSIVE"), 7);
    // GEMCNT belongs to the player table, so looking it up among the etc names gives 0, the answer
    // for an unknown name. Named rows start at ID 1, so 0 cannot be mistaken for one.
    EXPECT_EQ(data.getEtcDataTableId("GEMCNT"), 0);

    data.setEtcData("ETCTALLBARPASSIVE", -5);
    EXPECT_EQ(data.getEtcData("ETCTALLBARPASSIVE"), -5);
    // 1LL << 40 is 1099511627776, too large for 32 bits. It would come back altered if any step
    // between the call and the column used an int.
    data.setPlayerData("GEMCNT", 1LL << 40);
    EXPECT_EQ(data.getPlayerData("GEMCNT"), 1LL << 40);
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where ID = 3"), 1LL << 40);
    data.setSystemData("SYSTEMRUNCNT", 9);
    EXPECT_EQ(data.getSystemData("SYSTEMRUNCNT"), 9);

    // An unknown name matches no row: reads give -1 and writes change nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(data.getPlayerData("GEMS"), -1);
    // Pasted into a WHERE clause this text would match every row. The table printed below shows
    // that it was treated as a name and changed none.
    data.setPlayerData("1 or 1=1", 123);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("PLAYERDATATABLE has no row named \"1 or 1=1\""));
    EXPECT_EQ(namedRows("PLAYERDATATABLE"),
              "1|PLAYERSHURIKENFRAGCNT|0 2|KNIFEFRAGCNT|0 3|GEMCNT|1099511627776 4|PLAYERMAXSTAGE|0");
}

// An update that matches no row runs without an SQL error; only the count of changed rows tells it
// was lost. Such a save says so and the success notice stays away; an ordinary save reports nothing.
TEST_F(UserDataTest, ASaveThatUpdatesNoRowIsReportedAsNotSaved) {
    ASSERT_TRUE(data.init());
    // Each save, and what it reports once its row is gone.
    const struct {
        // Runs a single save; it is called once while its row exists and again after the row has
        // been deleted.
        std::function<void()> save;
        const char* report;
    } saves[] = {
        {[&] { data.setSystemData("SYSTEMRUNCNT", 8); }, "GAMESYSTEMTABLE has no row 2 (SYSTEMRUNCNT); 8 not saved"},
        {[&] { data.setPlayerData("GEMCNT", 9); }, "PLAYERDATATABLE has no row 3 (GEMCNT); 9 not saved"},
        {[&] { data.setEtcData("ETCTALLBARPASSIVE", 2); }, "ETCDATATABLE has no row 3 (ETCTALLBARPASSIVE); 2 not saved"},
    };
    // Rows of three tables; the lost row is GEMCNT or weapon row 4.
    auto batchOf = [](const std::string& player, int weaponRow) {
        UserDataBatch batch;
        batch.setSystemData("SYSTEMDAYCNT", 4);
        batch.setPlayerData(player, 6);
        WeaponData record;
        record.init();
        // The type is set to the row number, as in the seeds, so a successful save changes only
        // the level of that weapon row.
        record.setType(weaponRow);
        record.setLevel(2);
        batch.setWeapon(weaponRow, record);
        return batch;
    };
    // The success notice goes to stdout and the reports to stderr, so both are captured. An
    // ordinary save must print the notice and leave stderr empty.
    auto expectQuiet = [](const std::function<void()>& save) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        save();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("sql successfully"));
    };
    // The opposite check: the report must appear and the notice must not, so a lost save cannot
    // announce success.
    auto expectReported = [](const std::function<void()>& save, const std::string& report) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        save();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(report));
        EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("sql successfully")));
    };

    for (const auto& s : saves) {
        SCOPED_TRACE(s.report);
        expectQuiet(s.save);
    }
    // The two batches use different player and weapon rows. This shows that all four rows can be
    // saved while they exist, so a failure after the deletion comes from the missing row alone.
    expectQuiet([&] { EXPECT_TRUE(data.saveTogether(batchOf("KNIFEFRAGCNT", 4))); });
    expectQuiet([&] { EXPECT_TRUE(data.saveTogether(batchOf("GEMCNT", 5))); });
    EXPECT_EQ(query("select group_concat(DATA, ' ') from PLAYERDATATABLE where ID in (2, 3) order by ID"), "6 6");
    EXPECT_EQ(query("select group_concat(level, ' ') from WEAPONDATATABLE where ID in (4, 5) order by ID"), "2 2");

    // The rows that stay are set back to 0. The batches below would write 4, 6 and 2 into them, so
    // a partly applied batch would be visible.
    sql("delete from GAMESYSTEMTABLE where ID = 2; delete from PLAYERDATATABLE where ID = 3;"
        "delete from ETCDATATABLE where ID = 3; delete from WEAPONDATATABLE where ID = 4;"
        "update GAMESYSTEMTABLE set DATA = 0 where ID = 3; update PLAYERDATATABLE set DATA = 0 where ID = 2;"
        "update WEAPONDATATABLE set level = 0 where ID = 5;");
    const std::string before = namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") +
                               weaponRows();
    for (const auto& s : saves) {
        SCOPED_TRACE(s.report);
        expectReported(s.save, s.report);
    }
    // Here only the player row is missing while weapon row 5 exists; the next batch reverses that,
    // so each kind of row is shown to stop the whole batch.
    expectReported([&] { EXPECT_FALSE(data.saveTogether(batchOf("GEMCNT", 5))); },
                   "PLAYERDATATABLE has no row 3 (GEMCNT); nothing of the batch saved");
    expectReported([&] { EXPECT_FALSE(data.saveTogether(batchOf("KNIFEFRAGCNT", 4))); },
                   "WEAPONDATATABLE has no row 4; nothing of the batch saved");
    // No row came back, and the rows a failed batch did find kept their values.
    EXPECT_EQ(namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") + weaponRows(),
              before);
}

TEST_F(UserDataTest, WritingTheWeaponTableUpdatesOnlyTheRowsThatDiffer) {
    ASSERT_TRUE(data.init());
    logWeaponUpdates();
    std::vector<WeaponData> list = data.getWeaponDataTable();
    ASSERT_EQ(list.size(), 22u);

    // The trigger fires even when an UPDATE stores the values already there, so an empty log means
    // that no UPDATE touched a row at all.
    data.setWeaponDataTable(list);
    EXPECT_EQ(weaponUpdates(), "");

    list[7].sumLevel(1);
    list[7].setUnLock(1);
    data.setWeaponDataTable(list);
    EXPECT_EQ(weaponUpdates(), "7");
    EXPECT_EQ(query("select type || ',' || unlock || ',' || level || ',' || fragcnt from WEAPONDATATABLE where ID = 7"),
              "7,1,1,0");
}

TEST_F(UserDataTest, AFileThatIsNotASoundDatabaseIsRefusedAndLeftAsItIs) {
    // A real database cut in half (its first page survives, the tables behind it do not), and one whose
    // damage only its check finds.
    ASSERT_TRUE(data.init());
    // Forty rows of 1800 hex digits make 72000 bytes, more than the largest SQLite page of 65536.
    // The table therefore cannot fit on one page, and its root has to be an interior page.
    sql("create table filler(x TEXT); insert into filler select hex(randomblob(900)) from "
        "(with recursive n(i) as (select 1 union all select i + 1 from n where i < 40) select i from n);");
    const long long fillerRoot = number("select rootpage from sqlite_master where name = 'filler'");
    const std::string whole = readFile(dbPath);
    ASSERT_GT(whole.size(), 8192u);
    const std::string damagedInside = withInteriorPageOverwritten(whole, fillerRoot);
    ASSERT_FALSE(damagedInside.empty()) << "the filler table's root is no interior page";
    // That file opens and reads: only its check says it is damaged.
    writeFile(dbPath, damagedInside);
    // The count stays at 40 because the leaf now read twice holds as many rows as the one that is
    // skipped, so counting rows would not reveal the damage.
    EXPECT_EQ(number("select count(*) from filler where length(x) = 1800"), 40);
    EXPECT_NE(query("PRAGMA quick_check"), "ok");
    // These inputs fail at different depths: the first two lack SQLite's file header, 60 bytes are
    // less than its full 100, the cut file has a header but lost pages, and the last opens and
    // reads normally.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "These are the player's notes, not a database.\n"},
        {"binary", std::string(5000, '\x7f')},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"header only", whole.substr(0, 60)},
        {"interior page overwritten", damagedInside},
    };
    for (const auto& c : cases) {
        writeFile(dbPath, c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(data.init()) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr("Can't open database: " + dbPath)) << c.what;
        // Comparing bytes shows that init() neither repaired the file nor started a new one over
        // it, so the player's data can still be recovered.
        EXPECT_EQ(readFile(dbPath), c.bytes) << c.what;
    }
}

// One changed byte in the weapon table's index makes it give row ID -128 for row 5: the page checks
// of a quick check pass such a file, so the launch checks the index too and leaves the file alone,
// and a reader handed such an ID never uses it as a position.
TEST_F(UserDataTest, ADamagedWeaponIndexIsRefusedAndItsRowIdsAreNeverUsedAsPositions) {
    ASSERT_TRUE(data.init());
    // Gives row 6 a value no default record has, so the last check can tell a record read from the
    // file from a filled-in one.
    sql("update WEAPONDATATABLE set level = 3 where ID = 6");
    // A primary key on a column that is not the rowid gets an automatic index with this name. Its
    // root page is where the key is to be changed.
    const long long root = number("select rootpage from sqlite_master where name = 'sqlite_autoindex_WEAPONDATATABLE_1'");
    const long long pageSize = number("pragma page_size");
    std::string bytes = readFile(dbPath);
    ASSERT_GE(static_cast<long long>(bytes.size()), root * pageSize);
    // The index cell of row ID 5 (table row 6): payload 5 bytes, header 3, two 1-byte integers, 5 and 6.
    const std::string cell("\x05\x03\x01\x01\x05\x06", 6);
    const size_t page = static_cast<size_t>((root - 1) * pageSize);
    const size_t at = bytes.find(cell, page);
    // The bound keeps the match inside the index page. It also catches a failed search, because
    // npos is larger than any page end.
    ASSERT_LT(at, page + static_cast<size_t>(pageSize));
    // Offset 4 is the key byte, which was 5. As a signed one-byte integer, 0x80 is -128; the cell
    // keeps its length, so the page layout remains valid.
    bytes[at + 4] = '\x80';
    writeFile(dbPath, bytes);
    // Confirms the premise of the test: the quick check alone accepts this file, so the refusal
    // below must come from a further check.
    ASSERT_EQ(query("pragma quick_check"), "ok");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(data.init());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("Can't open database: " + dbPath + " is not a sound SQLite database"));
    EXPECT_EQ(readFile(dbPath), bytes);

    testing::internal::CaptureStderr();
    // The table is read although init() refused the file, so the reader must guard itself. Used as
    // an index, -128 would reach memory in front of the list.
    const std::vector<WeaponData> list = data.getWeaponDataTable();
    log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("gave row ID -128"));
    ASSERT_EQ(list.size(), 22u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].type.getData(), static_cast<long long>(i));
    EXPECT_EQ(list[6].level.getData(), 3);
}

TEST_F(UserDataTest, ABatchWritesRowsOfEveryTableTogetherOrNoneOfThem) {
    ASSERT_TRUE(data.init());
    std::vector<WeaponData> weapons = data.getWeaponDataTable();
    ASSERT_EQ(weapons.size(), 22u);
    weapons[3].setUnLock(1);
    weapons[3].setLevel(2);

    UserDataBatch batch;
    batch.setSystemData("SYSTEMRUNCNT", 4);
    batch.setPlayerData("GEMCNT", 90);
    batch.setEtcData("ETCBIGARROWPASSIVE", 2);
    batch.setWeapon(3, weapons[3]);
    EXPECT_TRUE(data.saveTogether(batch));
    EXPECT_EQ(number("select DATA from GAMESYSTEMTABLE where ID = 2"), 4);
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where ID = 3"), 90);
    EXPECT_EQ(number("select DATA from ETCDATATABLE where ID = 4"), 2);
    EXPECT_EQ(query("select unlock || ',' || level from WEAPONDATATABLE where ID = 3"), "1,2");
    // An empty batch has nothing to write and counts as saved.
    EXPECT_TRUE(data.saveTogether(UserDataBatch()));

    // Each case spoils a batch that would otherwise change every table; nothing of it may land.
    sql("delete from ETCDATATABLE where ID = 7; delete from WEAPONDATATABLE where ID = 9;");
    // Taken after the deletions, so the comparison at the end of each case is made with the two
    // rows already missing.
    const std::string before = namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") +
                               weaponRows();
    // The first four cases name a row that cannot be found, while in the last the row exists and
    // its UPDATE fails. Weapon 9 can still be used as a record because the list was read before
    // its row was deleted.
    const struct {
        const char* what;
        std::function<void(UserDataBatch&)> spoil;
        const char* logged;
    } cases[] = {
        {"unknown name", [](UserDataBatch& b) { b.setPlayerData("GEMS", 1); }, "no row named \"GEMS\""},
        {"missing named row", [](UserDataBatch& b) { b.setEtcData("ETCSHURIKENPOWERPASSIVE", 1); }, "has no row 7"},
        {"missing weapon row", [&](UserDataBatch& b) { b.setWeapon(9, weapons[9]); }, "has no row 9"},
        {"weapon row out of range", [&](UserDataBatch& b) { b.setWeapon(22, weapons[3]); }, "outside 0-21"},
        {"failing write", [](UserDataBatch& b) { b.setSystemData("SYSTEMDAYCNT", 666); }, "refused"},
    };
    // Raises an error only for the value 666, so the other writes to GAMESYSTEMTABLE in the
    // batches still go through.
    sql("create trigger refuse before update on GAMESYSTEMTABLE when NEW.DATA = 666 begin select raise(abort, "
        "'refused'); end;");
    for (const auto& c : cases) {
        UserDataBatch spoilt;
        spoilt.setSystemData("SYSTEMRUNCNT", 5);
        spoilt.setPlayerData("GEMCNT", 1);
        weapons[3].setLevel(7);
        spoilt.setWeapon(3, weapons[3]);
        // The fault goes in between valid entries: three are set before it and one after it. The
        // stored values differ from the new ones, such as level 2 against 7, so an entry written
        // despite the fault would show.
        c.spoil(spoilt);
        spoilt.setEtcData("ETCARROWUPGRADE", 9);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(data.saveTogether(spoilt)) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(c.logged)) << c.what;
        // The failing write is reported with SQLite's own error text, so the sentence about the
        // batch is expected only for rows that were not found.
        if (std::string(c.logged) != "refused") EXPECT_THAT(log, HasSubstr("; nothing of the batch saved")) << c.what;
        EXPECT_EQ(namedRows("GAMESYSTEMTABLE") + namedRows("PLAYERDATATABLE") + namedRows("ETCDATATABLE") + weaponRows(),
                  before)
            << c.what;
    }
}

// Another program reading the file holds it for a moment: a write waits for it instead of failing.
// One that keeps it locked is named as such, not taken for a damaged file.
TEST_F(UserDataTest, AFileHeldByAnotherProgramIsWaitedForThenNamedAsInUse) {
    ASSERT_TRUE(data.init());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &other), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT takes a shared one, which the open transaction keeps
    // until COMMIT. A writer on another connection cannot finish its commit before then.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM PLAYERDATATABLE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // Ends the transaction after 300 ms while the main thread is inside setPlayerData(). The main
    // thread must not use this connection until join() returns.
    std::thread reader([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    });
    testing::internal::CaptureStderr();
    data.setPlayerData("GEMCNT", 44);
    const std::string waited = testing::internal::GetCapturedStderr();
    reader.join();
    EXPECT_EQ(waited, "");
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where ID = 3"), 44);

    // Unlike the shared lock before, this one also keeps other connections from reading, and it is
    // held until init() has returned, so waiting cannot help.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string bytes = readFile(dbPath);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(data.init());
    const std::string log = testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_THAT(log, HasSubstr("Can't open database: " + dbPath + " is in use by another program"));
    // A locked file cannot be checked, and that must not be reported as damage, or a player might
    // throw away a sound file.
    EXPECT_THAT(log, Not(HasSubstr("not a sound")));
    EXPECT_EQ(readFile(dbPath), bytes);
}

TEST_F(UserDataTest, ATableMissingFromAUsedFileIsCreatedAgainWithAWarning) {
    ASSERT_TRUE(data.init());
    sql("update PLAYERDATATABLE set DATA = 12 where ID = 1; drop table ETCDATATABLE;");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(data.init());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("the table ETCDATATABLE was missing; created it anew with its first values"));
    // The warning must name only the table that was dropped. The other three were found and give
    // no cause for a message.
    EXPECT_THAT(log, Not(HasSubstr("PLAYERDATATABLE")));
    EXPECT_EQ(namedRows("ETCDATATABLE"), kEtcSeeds);
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where ID = 1"), 12);
}

TEST_F(UserDataTest, ADatabaseThatCannotBeOpenedIsRefused) {
    std::filesystem::create_directory(dbPath);   // a directory where the file should be
    testing::internal::CaptureStderr();
    EXPECT_FALSE(data.init());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Can't open database: " + dbPath));
    // Without a database the list is empty rather than 22 default records, so callers must check
    // its size before using a weapon type as an index.
    EXPECT_TRUE(data.getWeaponDataTable().empty());
    EXPECT_EQ(data.getSystemData("SYSTEMRUNCNT"), -1);
}

TEST_F(UserDataTest, AReadOnlyDatabaseIsReadWhileFailedWritesAreReported) {
    ASSERT_TRUE(data.init());
    data.setPlayerData("GEMCNT", 250);
    ReadOnlyFile readOnly(dbPath);
    // The test is skipped, not failed, where the file cannot be protected, because its writes
    // would then succeed and prove nothing.
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make " << dbPath << " read-only here";

    testing::internal::CaptureStderr();
    // A read-only file with its tables and rows in place is still accepted, so the stored values
    // can be used even though nothing can be saved.
    EXPECT_TRUE(data.init());
    data.setPlayerData("GEMCNT", 10);
    std::vector<WeaponData> list = data.getWeaponDataTable();
    ASSERT_EQ(list.size(), 22u);
    list[0].setLevel(3);
    data.setWeaponDataTable(list);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr(dbPath + " is read-only"));
    EXPECT_THAT(log, HasSubstr("SQL error: attempt to write a readonly database (saving 10 in PLAYERDATATABLE row GEMCNT"));
    // Both reads go back to the file: the refused writes must not leave 10 or level 3 behind as if
    // they had been saved.
    EXPECT_EQ(data.getPlayerData("GEMCNT"), 250);
    EXPECT_EQ(data.getWeaponDataTable()[0].level.getData(), 0);
}

// SQLite takes paths shorter than its limit only, and says nothing but "unable to open" of a longer
// one: the player is told the path is too long.
TEST_F(UserDataTest, ADataDirectoryPastSQLitesPathLimitIsNamedTooLong) {
    // Each step adds 101 characters until the path has at least 700, beyond the 512 that SQLite
    // allows by default on Unix. The 100-character names stay below the usual limit of 255, so the
    // directories themselves can be created.
    std::string deep = dir.path();
    while (deep.size() < 700) deep += std::string(100, 'd') + "/";
    ASSERT_TRUE(std::filesystem::create_directories(deep));
    // Replaces the directory chosen in SetUp. dbPath still names the old one, which is why the
    // checks below build the file name from deep.
    eng::FileUtils::shared().setWritablePath(deep);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(data.init());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("Can't open database: " + deep + "UserData.sqlite: the path is too long"));
    EXPECT_FALSE(std::filesystem::exists(deep + "UserData.sqlite"));
}

// On a full disk a save fails whole and says why, once: SQLite has already rolled the failed
// transaction back, and nothing asks it to roll back again.
TEST_F(UserDataTest, ASaveOnAFullDiskFailsWholeWithoutASecondRollback) {
    ASSERT_TRUE(data.init());
    data.setPlayerData("GEMCNT", 250);
    UserDataBatch batch;
    batch.setPlayerData("GEMCNT", 10);
    batch.setPlayerData("KNIFEFRAGCNT", 99);
    testing::internal::CaptureStderr();
    bool saved = true;
    {
        // The inner block ends the limit's lifetime right after the save, so the log and the
        // database are read back without it.
        FileSizeLimit full(512);
        saved = data.saveTogether(batch);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_THAT(log, HasSubstr("SQL error"));
    // SQLite answers a ROLLBACK outside a transaction with "cannot rollback - no transaction is
    // active", so this text would reveal a second attempt.
    EXPECT_THAT(log, Not(HasSubstr("cannot rollback")));
    // Both rows must hold their old values, 250 and the seed 0, since a batch that fails on one
    // write may not leave the other behind.
    EXPECT_EQ(data.getPlayerData("GEMCNT"), 250);
    EXPECT_EQ(data.getPlayerData("KNIFEFRAGCNT"), 0);
}

}  // namespace
