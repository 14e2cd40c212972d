/*
 * Checks that a DataTransaction makes a purchase all or nothing across the player, item and weapon
 * tables. While the transaction is open, the managers change their values in memory only; commit
 * then writes the changes together or, if the database refuses, puts memory back. The tests
 * compare two views, one read from the file through SQL and one taken from the managers.
 */
#include "UserDataFixture.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/DataTransaction.h"

namespace {

// A real database with a player who owns 40 gems, 7 shuriken fragments and the normal shuriken at
// level 3; the payment under test buys with gems and changes one weapon record.
class DataTransactionTest : public UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // loaded managers.
        ASSERT_TRUE(director.init());
        player().setGemCnt(40, true);
        player().setShurikenFragCnt(7, true);
        director.getWeaponDataMng()->getWeaponData(0)->setLevel(3);
        director.getWeaponDataMng()->saveData();
        // Read after the starting values are saved, so it shows the file as the payment finds it.
        before = stored();
    }

    // Gems for fragments, a passive and a weapon level: every table a payment can touch.
    static void spend() {
        UserDataDirector& d = *UserDataDirector::getInstance();
        // The false flags keep these changes in memory; whether they reach the file is left to the
        // caller's transaction.
        d.getPlayerDataManager()->sumGemFragCnt(-30, false);
        d.getPlayerDataManager()->sumShurikenFragCnt(500, false);
        d.getEtcDataManager()->sumTallBarPassive(1, false);
        d.getWeaponDataMng()->getWeaponData(0)->setLevel(0);
    }
    // One string over three tables, so a single comparison shows whether any of these values
    // moved.
    std::string stored() {
        return query("select (select group_concat(DATA, ',') from PLAYERDATATABLE) || ' ' || (select group_concat(DATA, "
                     "',') from ETCDATATABLE) || ' ' || (select group_concat(level, ',') from WEAPONDATATABLE)");
    }
    // Covers the fields that spend changes and the level of each weapon record, in a fixed order.
    std::string inMemory() {
        std::string text = std::to_string(player().shurikenFragCnt.getData()) + "," +
                           std::to_string(player().gemCnt.getData()) + "," +
                           std::to_string(director.getEtcDataManager()->tallBarPassive.getData());
        for (WeaponData* record : director.getWeaponDataMng()->getDataVec()) text += "," + std::to_string(record->level.getData());
        return text;
    }
    PlayerDataManager& player() { return *director.getPlayerDataManager(); }

    UserDataDirector& director = *UserDataDirector::getInstance();
    std::string before;
};

TEST_F(DataTransactionTest, ACommittedPaymentStoresThePriceAndTheGoodsAndOnlyTheWeaponRowsThatChanged) {
    // Started after the saves in SetUp, so the log holds only the updates made by the payment.
    logWeaponUpdates();
    DataTransaction payment;
    spend();
    EXPECT_EQ(stored(), before) << "nothing is written before the commit";
    ASSERT_TRUE(payment.commit());
    // 7 + 500 = 507 fragments and 40 − 30 = 10 gems.
    EXPECT_EQ(query("select group_concat(DATA, ',') from PLAYERDATATABLE"), "507,0,10,0");
    EXPECT_EQ(number("select DATA from ETCDATATABLE where NAME = 'ETCTALLBARPASSIVE'"), 1);
    EXPECT_EQ(number("select level from WEAPONDATATABLE where ID = 0"), 0);
    EXPECT_EQ(weaponUpdates(), "0");
    EXPECT_EQ(player().gemCnt.getData(), 10) << "memory keeps the payment";
}

TEST_F(DataTransactionTest, APaymentTheDatabaseRefusesLeavesFileAndMemoryAsTheyWere) {
    const std::string memoryBefore = inMemory();
    WeaponData* shuriken = director.getWeaponDataMng()->getWeaponData(0);
    // Another connection holds the write lock, so the payment's transaction cannot begin.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // The inner block destroys the transaction while the lock is still held, so memory is
        // checked both before and after its destructor has run.
        DataTransaction payment;
        spend();
        EXPECT_FALSE(payment.commit());
        EXPECT_EQ(inMemory(), memoryBefore);
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(stored(), before);
    // Undoing must write the old values into the existing records. Replacing the records would
    // leave pointers such as shuriken dangling.
    EXPECT_EQ(director.getWeaponDataMng()->getWeaponData(0), shuriken) << "records keep their addresses";
    EXPECT_EQ(inMemory(), memoryBefore);
}

}  // namespace
