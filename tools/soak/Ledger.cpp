/*
 * Classifies the difference between two snapshots of a player as one known transaction, or gives
 * the reason why it is none. Ledger::explain first turns down changes that break the basic rules,
 * then works out the differences in shuriken fragments, knife fragments and gems and hands them to
 * four matchers, taking the first name that is not empty. Each matcher computes the expected price
 * or refund from the state before the change, so the amounts must agree to the unit. Throughout, b
 * is the state before and a the state after.
 */
#include "Ledger.h"

#include "content/tables/LevelDataUtil.h"
#include "content/tables/WeaponStaticUtils.h"

namespace {

// Only levels are compared, so a weapon unlocked in the same change makes no difference here. The
// loop indexes b by a's length; explain has checked that the two agree.
bool sameLevels(const PlayerState& a, const PlayerState& b) {
    for (size_t i = 0; i < a.weapons.size(); ++i)
        if (a.weapons[i].level != b.weapons[i].level) return false;
    return true;
}

// Fragments an upgrade reset hands back for one category: every level bought, at its price.
long long upgradeTotal(const PlayerState& s, bool shurikens) {
    long long total = 0;
    for (size_t type = 0; type < s.weapons.size(); ++type) {
        if (WeaponStaticUtils::isShurikenType(static_cast<int>(type)) != shurikens) continue;
        // A price is looked up by the level it starts from, as in weaponUpgrade: a weapon at level
        // 3 gives back the prices for levels 0, 1 and 2.
        for (long long level = 0; level < s.weapons[type].level; ++level)
            total += LevelDataUtil::getWeaponUpgradeFragCnt(static_cast<int>(type), static_cast<int>(level));
    }
    return total;
}

// The store's stage sum: 50 plus every stage reward up to the best stage.
long long stageSum(long long maxStage, bool shurikens) {
    long long sum = 50;
    for (long long stage = 1; stage <= maxStage; ++stage)
        sum += shurikens ? LevelDataUtil::getShurikenFlagClearReward(static_cast<int>(stage))
                         : LevelDataUtil::getKnifeFlagClearReward(static_cast<int>(stage));
    return sum;
}

std::string weaponUpgrade(const PlayerState& b, const PlayerState& a, long long dS, long long dK, long long dG) {
    int changed = -1;
    for (size_t i = 0; i < a.weapons.size(); ++i) {
        if (a.weapons[i].level == b.weapons[i].level) continue;
        // A second changed weapon, a jump of two levels or a fall is not a single upgrade.
        if (changed >= 0 || a.weapons[i].level != b.weapons[i].level + 1) return "";
        changed = static_cast<int>(i);
    }
    if (changed < 0 || dG != 0 || a.etc != b.etc) return "";
    // The price goes by the old level and must come out of the weapon's own kind of fragment
    // alone: at a price of 40, a shuriken needs dS = -40 and dK = 0.
    long long cost = LevelDataUtil::getWeaponUpgradeFragCnt(changed, static_cast<int>(b.weapons[changed].level));
    bool shuriken = WeaponStaticUtils::isShurikenType(changed);
    if (shuriken ? (dS == -cost && dK == 0) : (dK == -cost && dS == 0)) return "upgrade";
    return "";
}

std::string etcPurchase(const PlayerState& b, const PlayerState& a, long long dS, long long dK, long long dG) {
    int changed = -1;
    for (int i = 0; i < 7; ++i) {
        if (a.etc[i] == b.etc[i]) continue;
        if (changed >= 0) return "";
        changed = i;
    }
    if (changed < 0 || dS != 0 || dK != 0 || !sameLevels(a, b)) return "";
    // Entry 0 is a level that rises by one, at a price set by its old value; the other six are
    // flags that go from 0 to 1, each at its own price.
    if (changed == 0)
        return a.etc[0] == b.etc[0] + 1 && dG == -LevelDataUtil::getArrowUpgradeGemCnt(static_cast<int>(b.etc[0]))
                   ? "arrow" : "";
    return b.etc[changed] == 0 && a.etc[changed] == 1 && dG == -LevelDataUtil::getEtcGemCost(changed) ? "passive" : "";
}

std::string storeOffer(const PlayerState& b, const PlayerState& a, long long dS, long long dK, long long dG) {
    if (a.etc != b.etc || !sameLevels(a, b)) return "";
    // Prices and multipliers pair up by index, and an offer pays one kind of fragment only. With a
    // best stage of 0 the sum is 50, so 500 gems must bring 50 × 60 = 3000 fragments.
    static constexpr long long kPrices[3] = {100, 500, 1000}, kTimes[3] = {10, 60, 130};
    for (int i = 0; i < 3; ++i) {
        if (dG != -kPrices[i]) continue;
        if (dK == 0 && dS == stageSum(b.maxStage, true) * kTimes[i]) return "store";
        if (dS == 0 && dK == stageSum(b.maxStage, false) * kTimes[i]) return "store";
    }
    return "";
}

std::string upgradeReset(const PlayerState& b, const PlayerState& a, long long dS, long long dK, long long dG) {
    if (a.etc != b.etc || sameLevels(a, b)) return "";
    for (const auto& w : a.weapons)
        if (w.level != 0) return "";
    // The refund is computed from the old levels, since the new ones are all 0. For 30 gems both
    // sums come back whole; for no gems each is cut on its own, so 155 gives 139.
    long long s = upgradeTotal(b, true), k = upgradeTotal(b, false);
    if (dG == -30 && dS == s && dK == k) return "reset";
    // The normal reset hands back 90 %, truncated.
    if (dG == 0 && dS == static_cast<long long>(s * 0.9) && dK == static_cast<long long>(k * 0.9)) return "reset";
    return "";
}

}  // namespace

std::string Ledger::explain(const PlayerState& b, const PlayerState& a, std::string& error) {
    // This check has to come first: the loops below and in the matchers index both lists by the
    // length of one.
    if (a.weapons.size() != b.weapons.size()) {
        error = "the weapon list changed its length";
        return "";
    }
    if (a.shuriken < 0 || a.knife < 0 || a.gem < 0) {
        error = "a balance is negative";
        return "";
    }
    if (a.maxStage < b.maxStage) {
        error = "the best stage fell";
        return "";
    }
    bool unlocked = false;
    for (size_t i = 0; i < a.weapons.size(); ++i) {
        if (a.weapons[i].unlock == b.weapons[i].unlock) continue;
        if (b.weapons[i].unlock != 0 || a.weapons[i].unlock != 1) {
            error = "weapon " + std::to_string(i) + " went from unlock " + std::to_string(b.weapons[i].unlock) +
                    " to " + std::to_string(a.weapons[i].unlock);
            return "";
        }
        unlocked = true;
    }
    long long dS = a.shuriken - b.shuriken, dK = a.knife - b.knife, dG = a.gem - b.gem;
    // An unlock is named only when nothing was paid or bought; beside a payment it passes under
    // the payment's name. A best stage that merely rose counts as no change.
    if (dS == 0 && dK == 0 && dG == 0 && a.etc == b.etc && sameLevels(a, b)) return unlocked ? "unlock" : "none";
    for (auto kind : {weaponUpgrade, etcPurchase, storeOffer, upgradeReset}) {
        std::string name = kind(b, a, dS, dK, dG);
        if (!name.empty()) return name;
    }
    // A run pays fragments and gems and touches nothing else.
    if (dS >= 0 && dK >= 0 && dG >= 0 && dG % 5 == 0 && a.etc == b.etc && sameLevels(a, b)) return "run pay";
    // Two upgrades between the snapshots end here as well, so the states must be taken often
    // enough to hold one transaction at a time.
    error = "no whole transaction changes " + b.describe() + " into " + a.describe();
    return "";
}
