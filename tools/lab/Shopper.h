#pragma once
#include <string>
#include <vector>

// What a simulated player does in the menu between two runs, by the menu's own rules: every weapon
// whose unlock stage the best stage has reached is unlocked (one reveal each, its "new" marker tapped
// away), then the purchase policy spends fragments on weapon upgrades and gems on the arrow, the
// passives and the store's fragment offers, each purchase one wallet operation as the menu's are. Works on
// the player data managers of this process, which must be loaded.
class Shopper {
public:
    enum class Policy { Cheapest, BestValue, Saver };
    enum Currency { kShuriken = 0, kKnife = 1, kGem = 2 };

    static bool parsePolicy(const std::string& name, Policy& policy);
    static const char* policyName(Policy policy);

    // One thing the menu sells, with the lab's estimate of the damage it adds.
    struct Offer {
        enum class Kind { Weapon, Arrow, Passive, Store } kind;
        int id;             // weapon type, passive id 1-6, store offer 4-9; 0 for the arrow
        Currency pay;
        long long price;
        double gain;        // damage added (weapon: per throw of all copies; arrow: per second)
    };

    struct Visit {
        std::vector<int> unlocked;              // weapon types, in reveal order
        long long spent[3] = {0, 0, 0};         // by currency
        int purchases = 0;
    };

    explicit Shopper(Policy policy) : policy_(policy) {}

    Visit visitMenu();
    // Everything on sale now, affordable or not.
    static std::vector<Offer> offers();
    // The stage a run starts from: the highest save point the best stage opens.
    static int startStage(long long maxStage);
    // The price of the cheapest weapon upgrade paid in `pay` (-1 when none is on sale).
    static long long cheapestUpgrade(Currency pay);

private:
    static std::vector<int> unlockReached();
    // The offer the policy takes next, or -1 when it stops spending.
    int choose(const std::vector<Offer>& offers) const;
    static bool buy(const Offer& offer);

    Policy policy_;
};
