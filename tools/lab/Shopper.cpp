#include "Shopper.h"

#include <algorithm>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/StageRules.h"
#include "content/userdata/UserDataDirector.h"
#include "content/userdata/Wallet.h"
#include "menu/SellItemBar.h"

namespace {

constexpr int kFirstKnife = 11;
constexpr int kLastWeapon = 21;
constexpr long long kMaxPurchasesPerVisit = 1000000;   // a policy that never stops is a fault

PlayerDataManager& player() { return *UserDataDirector::getInstance()->getPlayerDataManager(); }
EtcDataManager& etc() { return *UserDataDirector::getInstance()->getEtcDataManager(); }

ruvex_int* passiveField(int id) {
    EtcDataManager& e = etc();
    ruvex_int* fields[] = {nullptr, &e.threeArrowPassive, &e.tallBarPassive, &e.bigArrowPassive,
                           &e.threeTimeBarPassive, &e.knifePowerPassive, &e.shurikenPowerPassive};
    return id >= 1 && id <= 6 ? fields[id] : nullptr;
}

long long held(Shopper::Currency c) {
    PlayerDataManager& p = player();
    return c == Shopper::kShuriken ? p.shurikenFragCnt.getData() : c == Shopper::kKnife ? p.knifeFragCnt.getData() : p.gemCnt.getData();
}

void pay(Shopper::Currency c, long long amount) {
    PlayerDataManager& p = player();
    if (c == Shopper::kShuriken) p.sumShurikenFragCnt(-amount, false);
    else if (c == Shopper::kKnife) p.sumKnifeFragCnt(-amount, false);
    else p.sumGemFragCnt(-amount, false);
}

// Damage of all copies of a weapon in one throw, with the power passive of its kind.
double weaponPower(int type, int level) {
    const bool knife = type >= kFirstKnife;
    const bool boosted = (knife ? etc().knifePowerPassive : etc().shurikenPowerPassive).getData() != 0;
    return LevelDataUtil::getWeaponDamage(type, level) * LevelDataUtil::getWeaponCount(type, level) * (boosted ? 1.3 : 1.0);
}

double arrowPower(int level) {
    const double muzzles = etc().threeArrowPassive.getData() != 0 ? 3.0 : 1.0;
    return LevelDataUtil::getArrowDamage(level) * LevelDataUtil::getArrowShotSpeed(level) * muzzles;
}

// Sum of the weapon power of one kind (0 shurikens, 1 knives) as owned now.
double kindPower(bool knives) {
    double sum = 0;
    for (WeaponData* w : UserDataDirector::getInstance()->getWeaponDataMng()->getDataVec()) {
        const int type = static_cast<int>(w->type.getData());
        if (type > kLastWeapon || (type >= kFirstKnife) != knives) continue;
        sum += weaponPower(type, static_cast<int>(w->level.getData()));
    }
    return sum;
}

}  // namespace

bool Shopper::parsePolicy(const std::string& name, Policy& policy) {
    if (name == "cheapest") policy = Policy::Cheapest;
    else if (name == "best-value") policy = Policy::BestValue;
    else if (name == "saver") policy = Policy::Saver;
    else return false;
    return true;
}

const char* Shopper::policyName(Policy policy) {
    switch (policy) {
        case Policy::Cheapest: return "cheapest";
        case Policy::BestValue: return "best-value";
        case Policy::Saver: return "saver";
    }
    return "?";
}

int Shopper::startStage(long long maxStage) { return StageRules::topSavePoint(maxStage); }

std::vector<int> Shopper::unlockReached() {
    std::vector<int> unlocked;
    WeaponDataManager* weapons = UserDataDirector::getInstance()->getWeaponDataMng();
    const long long maxStage = player().maxStage.getData();
    // The menu's reveal pass: each weapon whose unlock stage is reached, one after the other; the
    // player taps its bar, which takes the "new" marker away and opens its upgrade button.
    for (WeaponData* record : weapons->getDataVec()) {
        const int type = static_cast<int>(record->type.getData());
        if (record->unlock.getData() != 0 || LevelDataUtil::getWeaponUnlockWave(type) > maxStage) continue;
        record->unLock();
        weapons->saveData();
        record->setIsShowNew(false);
        unlocked.push_back(type);
    }
    return unlocked;
}

std::vector<Shopper::Offer> Shopper::offers() {
    std::vector<Offer> list;
    double bestPerFrag[2] = {0, 0};     // the best damage a fragment buys now, for the store's value
    for (WeaponData* w : UserDataDirector::getInstance()->getWeaponDataMng()->getDataVec()) {
        const int type = static_cast<int>(w->type.getData());
        if (type > kLastWeapon || w->unlock.getData() == 0) continue;
        const int level = static_cast<int>(w->level.getData());
        const Currency pay = type >= kFirstKnife ? kKnife : kShuriken;
        const long long price = LevelDataUtil::getWeaponUpgradeFragCnt(type, level);
        const double gain = weaponPower(type, level + 1) - weaponPower(type, level);
        list.push_back({Offer::Kind::Weapon, type, pay, price, gain});
        if (price > 0) bestPerFrag[pay] = std::max(bestPerFrag[pay], gain / static_cast<double>(price));
    }
    const int arrow = static_cast<int>(etc().arrowUpgrade.getData());
    list.push_back({Offer::Kind::Arrow, 0, kGem, LevelDataUtil::getArrowUpgradeGemCnt(arrow),
                    arrowPower(arrow + 1) - arrowPower(arrow)});
    // The lab's estimates of what a passive adds: the triple arrow two more arrows, a power passive
    // 30 % of its kind, the big arrow one more arrow; the tall bar and the shield keep weapons in play
    // (a fifth of all weapon damage).
    const double shurikens = kindPower(false), knives = kindPower(true), arrows = arrowPower(arrow);
    const double passiveGain[] = {0, 2 * arrows, 0.2 * (shurikens + knives), arrows, 0.2 * (shurikens + knives),
                                  0.3 * knives, 0.3 * shurikens};
    for (int id = 1; id <= 6; ++id)
        if (passiveField(id)->getData() == 0)
            list.push_back({Offer::Kind::Passive, id, kGem, LevelDataUtil::getEtcGemCost(id), passiveGain[id]});
    for (int type = SellItemBar::kFirstOffer; type <= SellItemBar::kLastOffer; ++type) {
        SellItemBar::Terms deal;
        if (!SellItemBar::terms(type, player().maxStage.getData(), deal)) continue;
        const double value = static_cast<double>(deal.amount) * bestPerFrag[deal.shurikens ? kShuriken : kKnife];
        list.push_back({Offer::Kind::Store, type, kGem, deal.price, value});
    }
    return list;
}

long long Shopper::cheapestUpgrade(Currency pay) {
    long long best = -1;
    for (const Offer& o : offers())
        if (o.kind == Offer::Kind::Weapon && o.pay == pay && (best < 0 || o.price < best)) best = o.price;
    return best;
}

int Shopper::choose(const std::vector<Offer>& list) const {
    auto value = [](const Offer& o) { return o.price > 0 ? o.gain / static_cast<double>(o.price) : 0.0; };
    auto affordable = [](const Offer& o) { return o.price <= held(o.pay); };
    int pick = -1;
    switch (policy_) {
        case Policy::Cheapest:
            // The lowest price the player can pay, in whatever currency.
            for (size_t i = 0; i < list.size(); ++i)
                if (affordable(list[i]) && (pick < 0 || list[i].price < list[pick].price)) pick = static_cast<int>(i);
            break;
        case Policy::BestValue:
            // The most damage per unit paid among what the player can pay now.
            for (size_t i = 0; i < list.size(); ++i)
                if (affordable(list[i]) && list[i].gain > 0 && (pick < 0 || value(list[i]) > value(list[pick])))
                    pick = static_cast<int>(i);
            break;
        case Policy::Saver: {
            // In each currency only the best value on sale, affordable or not: the player saves up for
            // it and buys nothing lesser meanwhile.
            for (Currency c : {kShuriken, kKnife, kGem}) {
                int best = -1;
                for (size_t i = 0; i < list.size(); ++i)
                    if (list[i].pay == c && list[i].gain > 0 && (best < 0 || value(list[i]) > value(list[best])))
                        best = static_cast<int>(i);
                if (best >= 0 && affordable(list[best])) return best;
            }
            break;
        }
    }
    return pick;
}

bool Shopper::buy(const Offer& offer) {
    // Paid and delivered in one wallet operation, as the menu's bars and store pay.
    auto deliver = [&offer] {
        switch (offer.kind) {
            case Offer::Kind::Weapon:
                UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(offer.id)->sumLevel(1);
                break;
            case Offer::Kind::Arrow: etc().sumArrowUpgrade(1, false); break;
            case Offer::Kind::Passive: *passiveField(offer.id) = 1; break;
            case Offer::Kind::Store: {
                SellItemBar::Terms deal;
                if (!SellItemBar::terms(offer.id, player().maxStage.getData(), deal)) break;
                if (deal.shurikens) player().sumShurikenFragCnt(deal.amount, false);
                else player().sumKnifeFragCnt(deal.amount, false);
                break;
            }
        }
    };
    return Wallet::getInstance()->commit("the lab's purchase", {[&offer] { pay(offer.pay, offer.price); }, deliver});
}

Shopper::Visit Shopper::visitMenu() {
    Visit visit;
    visit.unlocked = unlockReached();
    for (long long n = 0; n < kMaxPurchasesPerVisit; ++n) {
        const std::vector<Offer> list = offers();
        const int pick = choose(list);
        if (pick < 0) break;
        if (!buy(list[pick])) break;
        visit.spent[list[pick].pay] += list[pick].price;
        ++visit.purchases;
    }
    return visit;
}
