// The run's records from the stored weapons, and the throw schedule.
#include "run/field/weapons/WeaponManager.h"

#include "RunFieldFixture.h"

// Levels have to be stored before ready(), because gameReady() makes the weapon records from them;
// update() then only lets time pass and throws the records that have come due.
class WeaponManagerTest : public RunFieldFixture {
protected:
    void setLevel(int type, long long level) {
        UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(type)->setLevel(level);
    }
    void ready() {
        addPlayer();
        manager->gameReady();
    }
    // A record exists from gameReady() on, but its weapon stays null until it is thrown, so the
    // non-null ones are the throws so far.
    int thrown() const {
        int n = 0;
        for (const UserWeapon& record : manager->getUserWeaponVec()) n += record.weapon != nullptr;
        return n;
    }
    void SetUp() override {
        RunFieldFixture::SetUp();
        manager = GameDirector::getInstance()->getWeaponMng();
    }
    WeaponManager* manager = nullptr;
};

TEST_F(WeaponManagerTest, AFreshPlayerThrowsNothing) {
    ready();
    // 5 s is many intervals long, so nothing leaves for want of records, not of time.
    manager->update(5);
    EXPECT_EQ(manager->getWeaponCnt(), 0);
    EXPECT_FLOAT_EQ(manager->getShootInterval(), 0.3f);
    EXPECT_EQ(thrown(), 0);
}

TEST_F(WeaponManagerTest, OneShurikenLeavesThreeTenthsOfASecondAfterTheStartJustAboveTheBar) {
    setLevel(0, 1);
    ready();
    // Time adds up over updates: 0.29 s is short of the 0.3 s interval, 0.31 s is past it.
    manager->update(0.29f);
    EXPECT_EQ(thrown(), 0);
    manager->update(0.02f);
    ASSERT_EQ(thrown(), 1);
    const Weapon* weapon = manager->getUserWeaponVec()[0].weapon;
    EXPECT_EQ(weapon->getParent(), field);
    EXPECT_EQ(weapon->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(weapon->getPositionX(), 621);
    EXPECT_FLOAT_EQ(weapon->getPositionY(), 360 + 25 + 40 + 2);
    EXPECT_NEAR(weapon->getBody()->getVelocity().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(weapon->getBody()->getVelocity().y, 250);
    // Time for over thirty more throws, yet a record is thrown only once.
    manager->update(10);
    EXPECT_EQ(thrown(), 1);
}

// Each level up to 10 gives one record, and the interval is the smaller of 0.3 and 1.5 / records:
// 5 records give 0.3, 10 give 0.15, 20 give 0.075.
struct ScheduleCase {
    int shurikenLevel, knifeLevel;
    int records;
    float interval;
};

class ThrowSchedule : public WeaponManagerTest, public ::testing::WithParamInterface<ScheduleCase> {};

// All leave within 1.5 s, never more than one every 0.3 s; shurikens first.
TEST_P(ThrowSchedule, ThrowsEveryRecordAtItsInterval) {
    const ScheduleCase c = GetParam();
    setLevel(0, c.shurikenLevel);
    setLevel(11, c.knifeLevel);
    ready();
    ASSERT_EQ(manager->getWeaponCnt(), c.records);
    EXPECT_FLOAT_EQ(manager->getShootInterval(), c.interval);
    int frames = 0;
    // The cap of 200 frames ends the loop if a record is never thrown.
    while (thrown() < c.records && frames < 200) {
        manager->update(1 / 60.0f);
        ++frames;
    }
    EXPECT_EQ(thrown(), c.records);
    EXPECT_LE(frames, 91);      // 1.5 s and one frame's rounding
    const std::vector<UserWeapon> records = manager->getUserWeaponVec();
    for (size_t i = 1; i < records.size(); ++i) EXPECT_LE(records[i - 1].type, records[i].type);
}

INSTANTIATE_TEST_SUITE_P(Counts, ThrowSchedule,
                         ::testing::Values(ScheduleCase{1, 0, 1, 0.3f}, ScheduleCase{3, 2, 5, 0.3f},
                                           ScheduleCase{5, 5, 10, 0.15f}, ScheduleCase{10, 10, 20, 0.075f}));

TEST_F(WeaponManagerTest, ALongFrameThrowsSeveralAndKeepsTheRest) {
    setLevel(0, 10);
    setLevel(11, 10);
    ready();
    // 0.2 s holds two intervals of 0.075 s and leaves 0.05 s over.
    manager->update(0.2f);
    EXPECT_EQ(thrown(), 2);
    manager->update(0.03f);     // 0.05 kept + 0.03: past one interval
    EXPECT_EQ(thrown(), 3);
}

// A stored level beyond any count throws the maximum; one beyond an int is no different.
TEST_F(WeaponManagerTest, HugeLevelsThrowTheMaximumCount) {
    setLevel(0, 1000000000);
    setLevel(11, 100000000000LL);
    ready();
    ASSERT_EQ(manager->getWeaponCnt(), 20);
    manager->update(2);
    EXPECT_EQ(thrown(), 20);
    // The last record is a knife's. Its level is clamped to the int maximum; cut to 32 bits it
    // would be 1215752192, which still gives 10 copies, so the count alone would not show the
    // difference.
    EXPECT_EQ(manager->getUserWeaponVec().back().level, 2147483647);
}

// Every owned kind is thrown as its own class, shurikens before knives, each in type order.
TEST_F(WeaponManagerTest, EveryOwnedKindIsThrownAsItsClassInTypeOrder) {
    // Stored out of type order, so the order expected below has to come from the manager.
    setLevel(21, 1);
    setLevel(1, 2);     // fire shuriken: 2 copies
    setLevel(10, 1);
    ready();
    ASSERT_EQ(manager->getWeaponCnt(), 4);
    manager->update(2);
    const std::vector<UserWeapon> records = manager->getUserWeaponVec();
    // Stops here on a wrong size, as the loop would otherwise read past the four class names.
    ASSERT_EQ(records.size(), 4u);
    const char* classes[] = {"FireShurikenWeapon", "FireShurikenWeapon", "AIShurikenWeapon", "CrossKnifeWeapon"};
    for (size_t i = 0; i < records.size(); ++i) {
        ASSERT_NE(records[i].weapon, nullptr) << i;
        EXPECT_STREQ(records[i].weapon->className(), classes[i]);
        EXPECT_TRUE(records[i].isShot);
    }
    frames(10);     // and the run goes on
}

TEST_F(WeaponManagerTest, ATutorialKnifeIsThrownAtTheNextDueTime) {
    setLevel(0, 1);
    ready();
    // An update of exactly one interval is enough for a throw.
    manager->update(0.3f);
    ASSERT_EQ(thrown(), 1);
    manager->addTutoWeapon(11);
    // The added knife waits its turn: 0.29 s after the shuriken it is not yet due, at 0.31 s it
    // is.
    manager->update(0.29f);
    EXPECT_EQ(thrown(), 1);
    manager->update(0.02f);
    ASSERT_EQ(thrown(), 2);
    EXPECT_STREQ(manager->getUserWeaponVec()[1].weapon->className(), "KnifeWeapon");
}
