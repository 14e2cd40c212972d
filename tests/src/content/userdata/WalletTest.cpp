#include <vector>

#include "UserDataFixture.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"

namespace {

// A real database with a player who owns 40 gems and 7 shuriken fragments, and a listener that keeps
// every piece of news the wallet announces.
class WalletTest : public UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        ASSERT_TRUE(director.init());
        player().setGemCnt(40, true);
        player().setShurikenFragCnt(7, true);
        listening = wallet.changed.connect([this](const WalletNews& n) { news.push_back(n); });
    }
    std::string stored() {
        return query("select (select group_concat(DATA, ',') from PLAYERDATATABLE) || ' ' || (select group_concat(DATA, "
                     "',') from ETCDATATABLE) || ' ' || (select group_concat(level, ',') from WEAPONDATATABLE)");
    }
    // A passive for gems and a weapon level: two changes of one operation, in two tables.
    std::initializer_list<Wallet::Change> buyPassiveAndLevel() {
        static const std::initializer_list<Wallet::Change> changes = {
            [] { UserDataDirector::getInstance()->getPlayerDataManager()->sumGemFragCnt(-30, false); },
            [] {
                UserDataDirector::getInstance()->getEtcDataManager()->sumTallBarPassive(1, false);
                UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(0)->setLevel(4);
            },
        };
        return changes;
    }
    PlayerDataManager& player() { return *director.getPlayerDataManager(); }

    UserDataDirector& director = *UserDataDirector::getInstance();
    Wallet& wallet = *Wallet::getInstance();
    std::vector<WalletNews> news;
    eng::Connection listening;
};

TEST_F(WalletTest, AStoredOperationKeepsEveryChangeAndAnnouncesItsNewsOnce) {
    WalletNews upgrade;
    upgrade.listCategory = 2;
    ASSERT_TRUE(wallet.commit("a passive", buyPassiveAndLevel(), upgrade));
    EXPECT_EQ(query("select DATA from PLAYERDATATABLE where NAME = 'GEMCNT'"), "10");
    EXPECT_EQ(number("select DATA from ETCDATATABLE where NAME = 'ETCTALLBARPASSIVE'"), 1);
    EXPECT_EQ(number("select level from WEAPONDATATABLE where ID = 0"), 4);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].listCategory, 2);
    EXPECT_FALSE(news[0].everyWeapon);
}

TEST_F(WalletTest, ARefusedOperationPutsMemoryBackAndAnnouncesNothing) {
    const std::string before = stored();
    // Another connection holds the write lock, so the operation's transaction cannot begin.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    testing::internal::CaptureStderr();
    const bool saved = wallet.commit("a passive", buyPassiveAndLevel());
    const std::string log = testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(saved);
    EXPECT_THAT(log, testing::HasSubstr("could not save a passive"));
    EXPECT_EQ(player().gemCnt.getData(), 40);
    EXPECT_EQ(director.getEtcDataManager()->tallBarPassive.getData(), 0);
    EXPECT_EQ(director.getWeaponDataMng()->getWeaponData(0)->level.getData(), 0);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(news.empty());
}

// An open operation gathers changes made at different moments and stores them with rows it does not
// own; storing only what it changed, it leaves an odd value stored elsewhere as it is.
TEST_F(WalletTest, AnOpenOperationStoresItsChangesWithRowsAlongsideAndOnlyWhatItChanged) {
    sql("update ETCDATATABLE set DATA = -9 where NAME = 'ETCARROWUPGRADE'; update GAMESYSTEMTABLE set DATA = 40 "
        "where ID = 2");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(director.init());   // the arrow level is read as 1 in memory; the file keeps -9
    testing::internal::GetCapturedStderr();
    Wallet::Operation gift("a gift");
    gift.apply([this] { player().sumShurikenFragCnt(30, false); });
    gift.apply([this] { player().sumGemFragCnt(2, false); });
    EXPECT_EQ(query("select DATA from PLAYERDATATABLE where NAME = 'PLAYERSHURIKENFRAGCNT'"), "7")
        << "nothing is stored before the commit";
    UserDataBatch count;
    count.setSystemData(UserDataRows::kRunCnt.name, 41);
    ASSERT_TRUE(gift.commit(count));
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where NAME = 'PLAYERSHURIKENFRAGCNT'"), 37);
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where NAME = 'GEMCNT'"), 42);
    EXPECT_EQ(number("select DATA from GAMESYSTEMTABLE where ID = 2"), 41);
    EXPECT_EQ(number("select DATA from ETCDATATABLE where NAME = 'ETCARROWUPGRADE'"), -9);
    EXPECT_EQ(news.size(), 1u);

    // A payment too writes back nothing the player did not change: the arrow level stays as stored.
    ASSERT_TRUE(wallet.commit("a payment", {[this] { player().sumGemFragCnt(-1, false); }}));
    EXPECT_EQ(number("select DATA from PLAYERDATATABLE where NAME = 'GEMCNT'"), 41);
    EXPECT_EQ(number("select DATA from ETCDATATABLE where NAME = 'ETCARROWUPGRADE'"), -9);
}

}  // namespace
