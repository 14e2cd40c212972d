/*
 * Runs the saved-game layer against a database on disk, from the first launch to damaged files.
 * UserDataDirector::init loads the player, item, system and weapon managers; these keep values in
 * memory and write rows when a save flag or a save call asks for it. countLaunch has to follow
 * init: it counts the start and, on the first one, goes with the starting gift. Several tests
 * damage rows through raw SQL, load again and compare memory, log and file. Sound, rating and
 * "new" markers live in eng::SettingsStore instead of the database.
 */
#include <fstream>
#include <functional>
#include <limits>

#include "UserDataFixture.h"
#include "engine/platform/StateDump.h"
#include "content/userdata/DataTransaction.h"
#include "content/userdata/UserDataDirector.h"

namespace {

using testing::HasSubstr;

class UserDataDirectorTest : public UserDataFixture {
protected:
    // The same object serves each launch within a test, so a second init must replace what the
    // first one loaded.
    UserDataDirector& director = *UserDataDirector::getInstance();

    // What the application does at every start before its first scene.
    void launch() {
        // A fatal failure here leaves only launch, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(director.init());
        director.countLaunch();
    }
    PlayerDataManager& player() { return *director.getPlayerDataManager(); }
    EtcDataManager& etc() { return *director.getEtcDataManager(); }
    WeaponDataManager& weapons() { return *director.getWeaponDataMng(); }

    // Asks the database and not the managers, so it shows what the next start would find.
    long long stored(const std::string& table, int id) {
        return number("select DATA from " + table + " where ID = " + std::to_string(id));
    }
    // Tags each value with a letter for its table and with its row ID. S2=1, for example, is a
    // launch count of one. A test can thus swap one value inside the string and demand that the
    // rest stays equal.
    std::string everyStoredValue() {
        return query("select group_concat(v, ' ') from (select 'S' || ID || '=' || DATA as v from GAMESYSTEMTABLE "
                     "union all select 'P' || ID || '=' || DATA from PLAYERDATATABLE union all select 'E' || ID || '=' "
                     "|| DATA from ETCDATATABLE union all select 'W' || ID || '=' || type || ',' || unlock || ',' || "
                     "level || ',' || fragcnt from WEAPONDATATABLE)");
    }
};

TEST_F(UserDataDirectorTest, AFirstLaunchGivesThirtyShurikenFragmentsAndTheNormalShuriken) {
    launch();
    EXPECT_EQ(player().shurikenFragCnt.getData(), 30);
    EXPECT_EQ(stored("PLAYERDATATABLE", 1), 30);
    for (const ruvex_int* zero : {&player().knifeFragCnt, &player().gemCnt, &player().maxStage, &etc().threeArrowPassive,
                                  &etc().tallBarPassive, &etc().bigArrowPassive, &etc().threeTimeBarPassive,
                                  &etc().knifePowerPassive, &etc().shurikenPowerPassive}) {
        EXPECT_EQ(zero->getData(), 0);
    }
    // The arrow begins at level 1, not 0; the same 1 replaces a stored arrow level that is out of
    // range.
    EXPECT_EQ(etc().arrowUpgrade.getData(), 1);

    WeaponData* first = weapons().getWeaponData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unlock.getData(), 1);
    EXPECT_EQ(first->level.getData(), 0);
    // The starting shuriken is unlocked without a "new" marker, unlike a weapon opened later
    // through unLock.
    EXPECT_FALSE(first->isShowNew);
    // The default of true matters: a missing key would return it, so false proves that the marker
    // was really stored.
    EXPECT_FALSE(eng::SettingsStore::shared().getBool("weaponisshownew0", true));
    EXPECT_EQ(query("select unlock || ',' || level from WEAPONDATATABLE where ID = 0"), "1,0");
    // Only one row in the file may be unlocked, which must be the one checked just above.
    EXPECT_EQ(number("select count(*) from WEAPONDATATABLE where unlock != 0"), 1);

    EXPECT_EQ(director.getSystemDataMng()->getRunCnt(), 1);
    EXPECT_EQ(stored("GAMESYSTEMTABLE", 2), 1);
    // One record for each of the types 0 to 21.
    EXPECT_EQ(weapons().getDataVec().size(), 22u);

    const std::string dump = eng::StateDump::json();
    EXPECT_THAT(dump, HasSubstr(R"("player":{"shurikenFragCnt":30,"knifeFragCnt":0,"gemCnt":0,"maxStage":0})"));
    EXPECT_THAT(dump, HasSubstr(R"("runCnt":1,)"));
    EXPECT_THAT(dump, HasSubstr(R"("weapons":[{"type":0,"unlock":1,"level":0,"fragCnt":0,"isShowNew":false},)"));
    EXPECT_THAT(dump, HasSubstr(R"("etc":{"arrowUpgrade":1,)"));
}

TEST_F(UserDataDirectorTest, ALaterLaunchOnlyCountsItself) {
    launch();
    // Taken between the two launches, so the second one can be measured against it.
    const std::string afterFirst = everyStoredValue();
    launch();
    EXPECT_EQ(director.getSystemDataMng()->getRunCnt(), 2);
    EXPECT_EQ(player().shurikenFragCnt.getData(), 30);
    std::string expected = afterFirst;
    // The launch count in row 2 is the only value allowed to move. Swapping S2=1 for S2=2 makes
    // the comparison fail if the second launch repeats the gift or touches a weapon row.
    expected.replace(expected.find("S2=1"), 4, "S2=2");
    EXPECT_EQ(everyStoredValue(), expected);
}

TEST_F(UserDataDirectorTest, EverySetterWritesItsOwnRowOnlyWithTheSaveFlag) {
    launch();
    struct Case {
        const char* what;
        std::function<void(long long, bool)> set;
        // A reference into the live manager, so it shows the value after each call; a copy would
        // keep the number from when the array was built.
        const ruvex_int& field;
        const char* table;
        int id;
    };
    PlayerDataManager& p = player();
    EtcDataManager& e = etc();
    const Case cases[] = {
        {"shuriken frags", [&](long long v, bool s) { p.setShurikenFragCnt(v, s); }, p.shurikenFragCnt, "PLAYERDATATABLE", 1},
        {"knife frags", [&](long long v, bool s) { p.setKnifeFragCnt(v, s); }, p.knifeFragCnt, "PLAYERDATATABLE", 2},
        {"gems", [&](long long v, bool s) { p.setGemCnt(v, s); }, p.gemCnt, "PLAYERDATATABLE", 3},
        {"max stage", [&](long long v, bool s) { p.setMaxStage(v, s); }, p.maxStage, "PLAYERDATATABLE", 4},
        {"arrow", [&](long long v, bool s) { e.setArrowUpgrade(v, s); }, e.arrowUpgrade, "ETCDATATABLE", 1},
        {"three arrow", [&](long long v, bool s) { e.setThreeArrowPassive(v, s); }, e.threeArrowPassive, "ETCDATATABLE", 2},
        {"tall bar", [&](long long v, bool s) { e.setTallBarPassive(v, s); }, e.tallBarPassive, "ETCDATATABLE", 3},
        {"big arrow", [&](long long v, bool s) { e.setBigArrowPassive(v, s); }, e.bigArrowPassive, "ETCDATATABLE", 4},
        {"seven second bar", [&](long long v, bool s) { e.setThreeTimeBarPassive(v, s); }, e.threeTimeBarPassive,
         "ETCDATATABLE", 5},
        {"knife power", [&](long long v, bool s) { e.setKnifePowerPassive(v, s); }, e.knifePowerPassive, "ETCDATATABLE", 6},
        {"shuriken power", [&](long long v, bool s) { e.setShurikenPowerPassive(v, s); }, e.shurikenPowerPassive,
         "ETCDATATABLE", 7},
    };
    // Each call gets a number of its own: the first case uses 101 and 102, the second 103 and 104.
    // A value found in the wrong row therefore points to the setter that wrote it.
    long long value = 100;
    for (const Case& c : cases) {
        // Read before the unsaved call, so the check below proves that a false flag left the row
        // alone, whatever it held.
        const long long before = stored(c.table, c.id);
        c.set(++value, false);
        EXPECT_EQ(c.field.getData(), value) << c.what;
        EXPECT_EQ(stored(c.table, c.id), before) << c.what;
        c.set(++value, true);
        EXPECT_EQ(stored(c.table, c.id), value) << c.what;
    }
    // Each row holds the last value of its own setter, so no setter wrote another's row.
    value = 100;
    for (const Case& c : cases) {
        // The saved numbers are the even ones: 102 for the first case, 104 for the second and so
        // on, in the order of the array.
        value += 2;
        EXPECT_EQ(stored(c.table, c.id), value) << c.what;
    }
}

// A sum changes memory at once, and the file follows either through the true flag or through a
// later save call. 100 − 30 leaves 70 gems in memory while the row still holds 100, until
// saveGemCntData writes it.
TEST_F(UserDataDirectorTest, SumsAddSignedDeltasAndSaveWhenAskedOrLater) {
    launch();
    player().setGemCnt(100, true);
    player().sumGemFragCnt(-30, false);
    EXPECT_EQ(player().gemCnt.getData(), 70);
    EXPECT_EQ(stored("PLAYERDATATABLE", 3), 100);
    player().saveGemCntData();
    EXPECT_EQ(stored("PLAYERDATATABLE", 3), 70);

    player().sumKnifeFragCnt(12, true);
    etc().sumArrowUpgrade(1, true);
    etc().sumKnifePowerPassive(1, false);
    EXPECT_EQ(stored("PLAYERDATATABLE", 2), 12);
    EXPECT_EQ(stored("ETCDATATABLE", 1), 2);
    EXPECT_EQ(stored("ETCDATATABLE", 6), 0);
    // Picks up the knife power that was added with the flag off, so an unsaved sum is delayed and
    // not lost.
    etc().saveData();
    EXPECT_EQ(stored("ETCDATATABLE", 6), 1);

    player().sumShurikenFragCnt(-5, false);
    player().setMaxStage(44, false);
    player().saveData();
    // 30 − 5 = 25 fragments from the first-launch gift, then the 12, 70 and 44 set above. Here
    // saveData covers both the pending sum and the pending stage.
    EXPECT_EQ(query("select group_concat(DATA, ' ') from (select DATA from PLAYERDATATABLE order by ID)"), "25 12 70 44");
}

TEST_F(UserDataDirectorTest, SavingTheWeaponListAfterOneUpgradeUpdatesOneRow) {
    launch();
    // Started after launch, because the first launch itself unlocks a weapon and saves it.
    logWeaponUpdates();
    // Nothing has changed since launch, so saving the whole list must update no row at all.
    weapons().saveData();
    EXPECT_EQ(weaponUpdates(), "");

    weapons().getWeaponData(0)->sumLevel(1);
    weapons().saveData();
    EXPECT_EQ(weaponUpdates(), "0");
    EXPECT_EQ(number("select level from WEAPONDATATABLE where ID = 0"), 1);
}

// The total is rebuilt from the current levels: a weapon at level 3 has paid the prices of levels
// 0, 1 and 2. For base 5 these are 5, truncate(5 × 2.3) = 11 and 18, which makes 34. Type 0 adds 3
// for a shuriken total of 37, and the knives give 3 + 5000 = 5003.
TEST_F(UserDataDirectorTest, UpgradeTotalsAddTheCostOfEveryLevelBoughtPerFamily) {
    launch();
    weapons().getWeaponData(1)->setLevel(3);    // base 5: 5 + 11 + 18
    weapons().getWeaponData(0)->setLevel(2);    // base 1: 1 + 2
    weapons().getWeaponData(11)->setLevel(2);   // base 1: 1 + 2
    weapons().getWeaponData(21)->setLevel(1);   // base 5000
    EXPECT_EQ(weapons().getTotalUpgradeShurikenFragCnt(), 37);
    EXPECT_EQ(weapons().getTotalUpgradeKnifeFragCnt(), 5003);
}

TEST_F(UserDataDirectorTest, RecordsExistForTypesZeroToTwentyOneOnly) {
    launch();
    EXPECT_EQ(weapons().getWeaponData(22), nullptr);
    EXPECT_EQ(weapons().getWeaponData(-1), nullptr);
    ASSERT_NE(weapons().getWeaponData(21), nullptr);
    EXPECT_EQ(weapons().getWeaponData(21)->getCateType(), 1);
    EXPECT_EQ(weapons().getWeaponData(10)->getCateType(), 0);
    // The list has no record for types 22 and 23, so a loose one is needed to ask for their
    // category. Category 1 ends at type 21, and both of these get 0.
    WeaponData outside;
    outside.init();
    for (long long type : {22LL, 23LL}) {
        outside.setType(type);
        EXPECT_EQ(outside.getCateType(), 0) << type;
    }
}

// unLock puts the marker in the settings store at once, while the row in the database waits for a
// call to saveData. A caller that unlocks a weapon must therefore save the list too, or the weapon
// is locked again after the next start.
TEST_F(UserDataDirectorTest, UnlockingSetsTheNewMarkerOnceAndLeavesTheDatabaseToTheCaller) {
    launch();
    WeaponData* fire = weapons().getWeaponData(5);
    fire->unLock();
    EXPECT_EQ(fire->unlock.getData(), 1);
    EXPECT_TRUE(fire->isShowNew);
    EXPECT_TRUE(eng::SettingsStore::shared().getBool("weaponisshownew5", false));
    EXPECT_EQ(number("select unlock from WEAPONDATATABLE where ID = 5"), 0);

    fire->setIsShowNew(false);   // the player has seen it
    // The weapon is already unlocked, so this call must change nothing; otherwise a weapon the
    // player has looked at would be shown as new again.
    fire->unLock();
    EXPECT_FALSE(fire->isShowNew);
    EXPECT_FALSE(eng::SettingsStore::shared().getBool("weaponisshownew5", true));

    weapons().saveData();
    EXPECT_EQ(number("select unlock from WEAPONDATATABLE where ID = 5"), 1);
    // Written straight to the store, past the record, so only a fresh load can turn the flag on in
    // memory.
    eng::SettingsStore::shared().setBool("weaponisshownew5", true);
    launch();   // markers are read back at load
    EXPECT_TRUE(weapons().getWeaponData(5)->isShowNew);
}

TEST_F(UserDataDirectorTest, SoundAndRatingSettingsLiveInTheSettingsStore) {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    // Stored before launch, because the managers read these settings while they load.
    store.setBool("isbgmmute", true);
    store.setBool("rateUs", true);
    launch();
    SystemUserDataManager& system = *director.getSystemDataMng();
    EXPECT_TRUE(system.getIsBgmMute());
    // This flag was not set above and falls back to 0.
    EXPECT_EQ(system.getIsSfxMute(), 0);
    EXPECT_TRUE(system.getRateUs());
    EXPECT_EQ(system.getVersion(), 1);

    // The setter takes a number, but the store keeps a bool, so 2 is written as true.
    system.setIsSfxMute(2);
    system.setIsBgmMute(false);
    system.setRateUs(false);
    system.saveData();   // everything but the rating flag
    EXPECT_TRUE(store.getBool("issfxmute", false));
    EXPECT_FALSE(store.getBool("isbgmmute", true));
    // Memory already holds false here; the store keeps true until saveRateUs is called, since the
    // rating flag has a save call of its own.
    EXPECT_TRUE(store.getBool("rateUs", false));
    system.saveRateUs();
    EXPECT_FALSE(store.getBool("rateUs", true));
}

// Each kind of value has its own replacement: 0 for levels, flags and gems, the row ID for a
// weapon type, and 1 for the arrow level. The log must name the table, the row, the bad value and
// the replacement.
TEST_F(UserDataDirectorTest, OutOfRangeStoredValuesAreReportedAndMendedInMemoryOnly) {
    launch();
    sql("update WEAPONDATATABLE set level = -2 where ID = 3; update WEAPONDATATABLE set unlock = 7 where ID = 4;"
        "update WEAPONDATATABLE set type = 9 where ID = 6; update PLAYERDATATABLE set DATA = -9 where ID = 3;"
        "update ETCDATATABLE set DATA = 0 where ID = 1;");
    // Taken after the damage, because the damaged values are what loading must leave in the file.
    const std::string before = everyStoredValue();
    // The reports go to stderr, so the capture has to begin before init loads the rows.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(director.init());
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* message :
         {"WEAPONDATATABLE row 3 level holds -2, which is out of range; using 0",
          "WEAPONDATATABLE row 4 unlock holds 7, which is out of range; using 0",
          "WEAPONDATATABLE row 6 type holds 9, which is out of range; using 6",
          "PLAYERDATATABLE GEMCNT holds -9, which is out of range; using 0",
          "ETCDATATABLE ETCARROWUPGRADE holds 0, which is out of range; using 1"}) {
        EXPECT_THAT(log, HasSubstr(message));
    }
    EXPECT_EQ(weapons().getWeaponData(3)->level.getData(), 0);
    EXPECT_EQ(weapons().getWeaponData(4)->unlock.getData(), 0);
    // Row 6 claimed type 9. Reading it as its own ID keeps a record for type 6 and leaves type 9
    // to row 9.
    EXPECT_NE(weapons().getWeaponData(6), nullptr);
    EXPECT_EQ(weapons().getWeaponData(9)->type.getData(), 9);
    EXPECT_EQ(player().gemCnt.getData(), 0);
    EXPECT_EQ(etc().arrowUpgrade.getData(), 1);
    EXPECT_EQ(everyStoredValue(), before);   // nothing was written back by loading
}

// A value that is not a whole number ("lots" typed into a count) is reported as an out-of-range one is
// and read as the row's first value. A payment afterwards writes only what it changed: the edited and
// the mended values stay as they were stored.
TEST_F(UserDataDirectorTest, ATextValueIsReportedReadAsItsFirstValueAndNotWrittenBack) {
    launch();
    player().setKnifeFragCnt(7, true);
    // SQLite keeps text in a numeric column when it cannot convert it, and 2.5 stays a fraction,
    // so an edited file can really hold such values.
    sql("update PLAYERDATATABLE set DATA = 'lots' where ID = 1; update PLAYERDATATABLE set DATA = -9 where ID = 3;"
        "update WEAPONDATATABLE set level = 'high' where ID = 0; update ETCDATATABLE set DATA = 2.5 where ID = 2;");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(director.init());
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* message : {"PLAYERDATATABLE PLAYERSHURIKENFRAGCNT holds \"lots\", which is not a whole number; using 0",
                                "WEAPONDATATABLE row 0 level holds \"high\", which is not a whole number; using 0",
                                "ETCDATATABLE ETCTHREEARROWPASSIVE holds \"2.5\", which is not a whole number; using 0"})
        EXPECT_THAT(log, HasSubstr(message));
    EXPECT_EQ(player().shurikenFragCnt.getData(), 0);
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 0);

    // Opened after the load, so the mended values count as the starting state and not as changes
    // made by the payment.
    DataTransaction payment;
    player().sumKnifeFragCnt(5, false);
    etc().sumTallBarPassive(1, false);
    // Changes a weapon other than the damaged row 0, so the weapon table is written while row 0
    // has to be passed over.
    weapons().getWeaponData(11)->setLevel(2);
    ASSERT_TRUE(payment.commit());
    // typeof shows that "lots" is still text and was not replaced by the 0 in memory. 7 + 5 = 12
    // is the one value the payment changed in this table; -9 stays although memory reads it as 0.
    EXPECT_EQ(query("select group_concat(typeof(DATA) || ':' || DATA, ' ') from PLAYERDATATABLE"),
              "text:lots integer:12 integer:-9 integer:0");
    EXPECT_EQ(query("select level from WEAPONDATATABLE where ID = 0"), "high");
    EXPECT_EQ(query("select DATA from ETCDATATABLE where ID = 2"), "2.5");
    EXPECT_EQ(stored("ETCDATATABLE", 3), 1);
    EXPECT_EQ(number("select level from WEAPONDATATABLE where ID = 11"), 2);
}

// An unlock flag other than 0 or 1 proves nothing: the weapon reads as locked, and saving the list
// for another weapon's sake leaves the odd value as it was stored.
TEST_F(UserDataDirectorTest, AnOddUnlockFlagReadsAsLockedAndIsNotWrittenBack) {
    launch();
    // One value above the allowed flags and one below, so a check of only one side would not be
    // enough.
    sql("update WEAPONDATATABLE set unlock = 7 where ID = 4; update WEAPONDATATABLE set unlock = -1 where ID = 5;");
    testing::internal::CaptureStderr();
    launch();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(weapons().getWeaponData(4)->unlock.getData(), 0);
    EXPECT_EQ(weapons().getWeaponData(5)->unlock.getData(), 0);
    // A change to weapon 0 gives the save something to write while rows 4 and 5 still hold their
    // odd flags.
    weapons().getWeaponData(0)->sumLevel(1);
    weapons().saveData();
    EXPECT_EQ(query("select group_concat(unlock, ' ') from (select unlock from WEAPONDATATABLE where ID in (0, 4, 5) "
                    "order by ID)"),
              "1 7 -1");
    // Once the game itself unlocks it, the flag is written.
    weapons().getWeaponData(4)->unLock();
    weapons().saveData();
    EXPECT_EQ(number("select unlock from WEAPONDATATABLE where ID = 4"), 1);
    // Weapon 5 was not unlocked by the game, so its row is left alone by the same save that wrote
    // row 4.
    EXPECT_EQ(number("select unlock from WEAPONDATATABLE where ID = 5"), -1);
}

// A launch killed between the gift and the count must not give the gift again next time: both are
// saved together or not at all. A failing count stands in for the kill. The gift not saved is taken
// back, so no later save of this launch can store it beside a count that still says "never given".
TEST_F(UserDataDirectorTest, ALaunchWhoseCountIsNotSavedDoesNotKeepTheFirstLaunchGift) {
    // Creates the tables first, because a trigger can only be attached to a table that exists.
    ASSERT_TRUE(UserData::getInstance()->init());
    // The trigger aborts each update of the system table, which makes the launch count fail while
    // the rest of the database still works.
    sql("create trigger nocount before update on GAMESYSTEMTABLE begin select raise(abort, 'killed'); end;");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(director.init());
    // A false result tells the caller that this start was not recorded.
    EXPECT_FALSE(director.countLaunch());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(player().shurikenFragCnt.getData(), 0);
    EXPECT_EQ(stored("PLAYERDATATABLE", 1), 0);
    EXPECT_EQ(stored("GAMESYSTEMTABLE", 2), 0);

    sql("drop trigger nocount");
    // With the trigger gone, the stored count is still 0, so this start is treated as the first
    // one and stores gift and count together.
    launch();
    EXPECT_EQ(stored("PLAYERDATATABLE", 1), 30);
    EXPECT_EQ(stored("GAMESYSTEMTABLE", 2), 1);
    // The count is now above 0, so the fragments stay at 30 and only the count goes up.
    launch();
    EXPECT_EQ(stored("PLAYERDATATABLE", 1), 30);
    EXPECT_EQ(stored("GAMESYSTEMTABLE", 2), 2);
}

// The count stays at the largest int instead of overflowing, and a count that cannot be taken at its
// word is never a first launch.
TEST_F(UserDataDirectorTest, AnExtremeOrUnreadableLaunchCountGivesNoSecondGift) {
    launch();
    // Moved off the 30 of the first launch, so that a second gift would show up in the checks
    // below.
    player().setShurikenFragCnt(7, true);
    const struct {
        const char* stored;
        long long after;   // the count after two more launches
    } cases[] = {
        {"2147483647", 2147483647},
        {"2147483646", 2147483647},
        {"1099511627776", 1099511627776},     // beyond an int: kept as stored, never written back lower
        {"-1", 3},
        {"-2147483648", 3},
    };
    for (const auto& c : cases) {
        sql(std::string("update GAMESYSTEMTABLE set DATA = ") + c.stored + " where ID = 2");
        testing::internal::CaptureStderr();
        launch();
        launch();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("GAMESYSTEMTABLE", 2), c.after) << c.stored;
        EXPECT_EQ(stored("PLAYERDATATABLE", 1), 7) << c.stored;
        EXPECT_EQ(player().shurikenFragCnt.getData(), 7) << c.stored;
    }
}

// Counters that keep growing hold at the largest 64-bit value (and payments at the smallest) rather
// than wrapping to the other sign.
TEST_F(UserDataDirectorTest, SumsHoldAtTheEndsOfTheRangeInsteadOfWrapping) {
    launch();
    const long long max = std::numeric_limits<long long>::max(), min = std::numeric_limits<long long>::min();
    player().setGemCnt(max - 2, true);
    // Two steps are left below the maximum and five are added, so the sum stops at the end and the
    // other three are dropped.
    player().sumGemFragCnt(5, true);
    EXPECT_EQ(player().gemCnt.getData(), max);
    EXPECT_EQ(stored("PLAYERDATATABLE", 3), max);
    player().setKnifeFragCnt(min + 1, false);
    player().sumKnifeFragCnt(-3, false);
    EXPECT_EQ(player().knifeFragCnt.getData(), min);
    etc().setTallBarPassive(max, false);
    // Plain wrapping would make max + max equal to -2, turning a full counter into a negative one.
    etc().sumTallBarPassive(max, false);
    EXPECT_EQ(etc().tallBarPassive.getData(), max);
    WeaponData* first = weapons().getWeaponData(0);
    first->setLevel(max - 1);
    first->sumLevel(2);
    EXPECT_EQ(first->level.getData(), max);
    first->sumFragCnt(min);
    // The first call brings the count from 0 to the minimum. A wrapping sum would return to 0
    // here, which would look like an untouched count.
    first->sumFragCnt(min);
    EXPECT_EQ(first->fragCnt.getData(), min);
}

TEST_F(UserDataDirectorTest, AnUnusableDatabaseStopsTheStartWithoutTouchingIt) {
    // A file without the SQLite header, as a damaged save or a wrong file at that path would be.
    std::ofstream(dbPath) << "not a database";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(director.init());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Can't open database: " + dbPath));
    std::ifstream in(dbPath);
    std::string text;
    std::getline(in, text);
    // The content must survive the failed start: replacing it with a new, empty database would
    // destroy whatever could still be recovered from it.
    EXPECT_EQ(text, "not a database");
}

}  // namespace
