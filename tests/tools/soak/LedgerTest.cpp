/*
 * Checks how Ledger::explain judges the step from one player state to another: a whole transaction
 * gets its kind's name, anything else an empty string and a reason in error. Both tests start from
 * the same player(), change a copy through a function pointer and compare the returned kind with
 * the expected one. Costs come from LevelDataUtil, so upgrade, passive and reset cases follow the
 * game's tables, while store offers, run pay and the reset fee are written as numbers.
 */
#include "Ledger.h"

#include <gtest/gtest.h>

#include "content/tables/LevelDataUtil.h"

namespace {

// A player at best stage 10 with the normal shuriken at level 1 and the first knife at level 2.
PlayerState player() {
    PlayerState s;
    // These balances must cover every purchase in the tables below: the largest offer takes 1000
    // of the 2000 gems, and the overdraw test reuses this player as the one who can pay.
    s.shuriken = 5000;
    s.knife = 5000;
    s.gem = 2000;
    s.maxStage = 10;
    s.etc = {1, 0, 0, 0, 0, 0, 0};
    // The weapon's type is its index here, so 0 and 11 must lie within the 22 entries.
    s.weapons.resize(22);
    s.weapons[0] = {1, 1};
    s.weapons[11] = {1, 2};
    return s;
}

// The level is the one being left: raising the knife from 2 to 3 costs upgradeCost(11, 2), and a
// knife at level 2 has cost levels 0 and 1 together.
long long upgradeCost(int type, int level) { return LevelDataUtil::getWeaponUpgradeFragCnt(type, level); }

// One change made to a fresh player() and the kind the ledger should give it; the lambdas capture
// nothing, so they convert to plain function pointers.
struct Case {
    const char* name;
    void (*change)(PlayerState&);
    const char* kind;                  // "" : no whole transaction
};

const Case kCases[] = {
    {"nothing", [](PlayerState&) {}, "none"},
    {"shuriken upgrade paid in full", [](PlayerState& s) { s.weapons[0].level = 2; s.shuriken -= upgradeCost(0, 1); }, "upgrade"},
    {"knife upgrade paid in full", [](PlayerState& s) { s.weapons[11].level = 3; s.knife -= upgradeCost(11, 2); }, "upgrade"},
    {"upgrade without its payment", [](PlayerState& s) { s.weapons[0].level = 2; }, ""},
    {"payment without its upgrade", [](PlayerState& s) { s.shuriken -= upgradeCost(0, 1); }, ""},
    {"knife upgrade paid in shuriken fragments", [](PlayerState& s) { s.weapons[11].level = 3; s.shuriken -= upgradeCost(11, 2); }, ""},
    {"two levels for the price of one", [](PlayerState& s) { s.weapons[0].level = 3; s.shuriken -= upgradeCost(0, 1); }, ""},
    {"arrow level paid", [](PlayerState& s) { s.etc[0] = 2; s.gem -= LevelDataUtil::getArrowUpgradeGemCnt(1); }, "arrow"},
    {"passive paid", [](PlayerState& s) { s.etc[3] = 1; s.gem -= LevelDataUtil::getEtcGemCost(3); }, "passive"},
    {"passive without its gems", [](PlayerState& s) { s.etc[3] = 1; }, ""},
    // At best stage 10 the stage sum is 50 + 9 × 1 + 2 = 61: the smallest offer gives 610.
    {"smallest shuriken offer", [](PlayerState& s) { s.gem -= 100; s.shuriken += 610; }, "store"},
    {"largest knife offer", [](PlayerState& s) { s.gem -= 1000; s.knife += 61 * 130; }, "store"},
    {"offer paid, fragments never credited", [](PlayerState& s) { s.gem -= 100; }, ""},
    {"offer credited, gems never taken", [](PlayerState& s) { s.shuriken += 610; }, "run pay"},
    {"offer with the wrong amount", [](PlayerState& s) { s.gem -= 500; s.shuriken += 610; }, ""},
    {"premium reset", [](PlayerState& s) {
         // The premium reset gives back the full price of the levels held, for 30 gems.
         s.shuriken += upgradeCost(0, 0); s.knife += upgradeCost(11, 0) + upgradeCost(11, 1);
         s.gem -= 30; s.weapons[0].level = 0; s.weapons[11].level = 0; }, "reset"},
    {"normal reset", [](PlayerState& s) {
         // The normal reset takes no gems and returns nine tenths, cut to a whole number once per
         // currency. The knife's costs are summed first: two costs of 5 would give 9, but 4 + 4 =
         // 8 if cut singly.
         s.shuriken += static_cast<long long>(upgradeCost(0, 0) * 0.9);
         s.knife += static_cast<long long>((upgradeCost(11, 0) + upgradeCost(11, 1)) * 0.9);
         s.weapons[0].level = 0; s.weapons[11].level = 0; }, "reset"},
    {"reset that refunds nothing", [](PlayerState& s) { s.weapons[0].level = 0; s.weapons[11].level = 0; }, ""},
    {"reset of one weapon only", [](PlayerState& s) { s.weapons[0].level = 0; s.shuriken += upgradeCost(0, 0); s.gem -= 30; }, ""},
    {"a run's pay", [](PlayerState& s) { s.shuriken += 12; s.knife += 12; s.gem += 15; s.maxStage = 13; }, "run pay"},
    {"gems that are no whole records", [](PlayerState& s) { s.gem += 7; }, ""},
    {"a weapon unlocked", [](PlayerState& s) { s.weapons[5].unlock = 1; }, "unlock"},
    {"a weapon locked again", [](PlayerState& s) { s.weapons[0].unlock = 0; }, ""},
    {"the best stage falls", [](PlayerState& s) { s.maxStage = 9; }, ""},
    {"a negative balance", [](PlayerState& s) { s.gem = -1; }, ""},
};

TEST(LedgerTest, AcceptsWholeTransactionsAndRefusesHalvesAndMoneyFromNowhere) {
    for (const Case& c : kCases) {
        PlayerState after = player();
        c.change(after);
        std::string error;
        std::string kind = Ledger::explain(player(), after, error);
        EXPECT_EQ(kind, c.kind) << c.name << ": " << error;
        // A refusal has to give its reason as well.
        if (kind.empty()) {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}

// A transaction whole in every other way that spends more than the balance holds is refused, in each
// of the three currencies.
TEST(LedgerTest, RefusesATransactionThatOverdrawsAnyBalance) {
    // The same spend is tried twice, from a balance one short and from one that covers it.
    struct Overdraw {
        const char* name;
        void (*lowBalance)(PlayerState&);   // one less than the transaction spends
        void (*spend)(PlayerState&);
        const char* kind;                   // what the transaction is from a balance that covers it
    };
    const Overdraw cases[] = {
        {"shuriken upgrade", [](PlayerState& s) { s.shuriken = upgradeCost(0, 1) - 1; },
         [](PlayerState& s) { s.weapons[0].level = 2; s.shuriken -= upgradeCost(0, 1); }, "upgrade"},
        {"knife upgrade", [](PlayerState& s) { s.knife = upgradeCost(11, 2) - 1; },
         [](PlayerState& s) { s.weapons[11].level = 3; s.knife -= upgradeCost(11, 2); }, "upgrade"},
        {"passive", [](PlayerState& s) { s.gem = LevelDataUtil::getEtcGemCost(3) - 1; },
         [](PlayerState& s) { s.etc[3] = 1; s.gem -= LevelDataUtil::getEtcGemCost(3); }, "passive"},
    };
    for (const Overdraw& c : cases) {
        PlayerState before = player();
        c.lowBalance(before);
        // The copy is taken after the balance is lowered, so the spend is the only difference
        // between the states and leaves exactly -1.
        PlayerState after = before;
        c.spend(after);
        std::string error;
        EXPECT_EQ(Ledger::explain(before, after, error), "") << c.name;
        // The exact message shows the balance caused the refusal, not a mismatch in price or
        // level.
        EXPECT_EQ(error, "a balance is negative") << c.name;

        // The control: the same spend from the full balance must be accepted, or the refusal above
        // would prove nothing about overdrawing.
        PlayerState covered = player();
        c.spend(covered);
        error.clear();
        EXPECT_EQ(Ledger::explain(player(), covered, error), c.kind) << c.name << ": " << error;
    }
}

}  // namespace
