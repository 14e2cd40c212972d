/*
 * Lets the balance constants be read and changed by text key while the formulas keep using plain
 * fields. constants() lists each key with its setter, getter and limits; byName() indexes that
 * list for set() and get(), while keys() walks the list itself, because the map would sort the
 * names. The entries hold no values and no table: they are handed the table on each call. reset()
 * bypasses the keys and writes the fields directly, and the constructor runs it, so the table is
 * filled before its first use.
 */
#include "content/tables/BalanceTable.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <type_traits>

namespace {

// Indexed by etc item id, in step with kEtcNames below; entry 0 only keeps the ids aligned.
constexpr int kEtcGemCosts[7] = {0, 500, 700, 1000, 1300, 1500, 1500};
const char* const kEtcNames[7] = {"", "tripleArrow", "tallBar", "bigArrow", "shield", "knifePower", "shurikenPower"};
const char* const kCurrencies[2] = {"shuriken", "knife"};

// One shape for fields of different types: values pass through as double, and whole marks the
// fields that hold integers.
struct Constant {
    std::function<void(BalanceTable&, double)> set;
    std::function<double(const BalanceTable&)> get;
    double lo, hi;
    bool whole;
};

// A constant held in a field of type T, reached through `at`.
template <typename T, typename At>
Constant field(At at, double lo, double hi) {
    // The cast relies on set() having checked the limits first, since converting an out-of-range
    // double to an integer type is undefined behaviour.
    return {[at](BalanceTable& t, double v) { at(t) = static_cast<T>(v); },
            [at](const BalanceTable& t) { return static_cast<double>(at(const_cast<BalanceTable&>(t))); }, lo, hi,
            std::is_integral_v<T>};
}

// Name -> how it is set and read, in table order for keys().
std::vector<std::pair<std::string, Constant>> constants() {
    std::vector<std::pair<std::string, Constant>> list;
    const double kFloat = std::numeric_limits<float>::max();
    const double kInt = std::numeric_limits<int>::max();
    const double kShort = std::numeric_limits<int16_t>::max();
    for (int type = 0; type < WeaponRows::kRowCnt; ++type) {
        const std::string kind = WeaponRows::row(type).file;
        // Captures type by value, because the stored functions are called long after this loop has
        // ended.
        auto w = [type](BalanceTable& t) -> WeaponBalance& { return t.weapons[type]; };
        list.push_back({kind + ".damageBase", field<float>([w](BalanceTable& t) -> float& { return w(t).damageBase; }, 0, kFloat)});
        list.push_back({kind + ".damageGrowth", field<float>([w](BalanceTable& t) -> float& { return w(t).damageGrowth; }, 0, kFloat)});
        list.push_back({kind + ".countGrowth", field<float>([w](BalanceTable& t) -> float& { return w(t).countGrowth; }, 0, kFloat)});
        list.push_back({kind + ".maxCount", field<int>([w](BalanceTable& t) -> int& { return w(t).maxCount; }, 0, kInt)});
        list.push_back({kind + ".upgradeBase", field<int16_t>([w](BalanceTable& t) -> int16_t& { return w(t).upgradeFragBase; }, 0, kShort)});
        list.push_back({kind + ".unlockStage", field<int16_t>([w](BalanceTable& t) -> int16_t& { return w(t).unlockStage; }, 0, kShort)});
    }
    list.push_back({"weaponUpgrade.slope", field<float>([](BalanceTable& t) -> float& { return t.upgradeSlope; }, 0, kFloat)});
    // The field is a long long but is limited to the int range, so its product with any int level
    // fits in a long long.
    list.push_back({"arrowUpgrade.gemsPerLevel", field<long long>([](BalanceTable& t) -> long long& { return t.arrowGemsPerLevel; }, 0, kInt)});
    for (int id = 1; id < 7; ++id)
        list.push_back({std::string(kEtcNames[id]) + ".gems", field<int>([id](BalanceTable& t) -> int& { return t.etcGemCosts[id]; }, 0, kInt)});
    for (int c = 0; c < 2; ++c) {
        const std::string prefix = std::string("reward.") + kCurrencies[c];
        // The lower limit is 1, not 0, because the stage rewards divide by this value.
        list.push_back({prefix + ".perStages", field<int>([c](BalanceTable& t) -> int& { return t.rewardPerStages[c]; }, 1, kInt)});
        list.push_back({prefix + ".base", field<int>([c](BalanceTable& t) -> int& { return t.rewardBase[c]; }, 0, kInt)});
    }
    list.push_back({"arrow.baseRate", field<float>([](BalanceTable& t) -> float& { return t.arrowBaseRate; }, 0, kFloat)});
    list.push_back({"arrow.ratePerLevel", field<float>([](BalanceTable& t) -> float& { return t.arrowRatePerLevel; }, 0, kFloat)});
    list.push_back({"arrow.maxRate", field<double>([](BalanceTable& t) -> double& { return t.arrowMaxRate; }, 0, kFloat)});
    list.push_back({"brickHp.scale", field<float>([](BalanceTable& t) -> float& { return t.brickHpScale; }, 0, kFloat)});
    list.push_back({"brickHp.bossFactor", field<double>([](BalanceTable& t) -> double& { return t.bossHpFactor; }, 0, kFloat)});
    return list;
}

const std::map<std::string, Constant>& byName() {
    // Built on the first call and kept. Later changes to the table need no rebuild, as the entries
    // read the fields afresh.
    static const std::map<std::string, Constant> map = [] {
        std::map<std::string, Constant> m;
        // emplace keeps the first of two equal names, so keys must be unique or the later constant
        // cannot be reached.
        for (auto& [name, constant] : constants()) m.emplace(name, constant);
        return m;
    }();
    return map;
}

}  // namespace

BalanceTable& BalanceTable::shared() {
    static BalanceTable table;
    return table;
}

void BalanceTable::reset() {
    // Copies the row, so a later set() changes this table and leaves WeaponRows as it was.
    for (int type = 0; type < WeaponRows::kRowCnt; ++type) weapons[type] = WeaponRows::row(type).balance;
    upgradeSlope = 1.3f;
    arrowGemsPerLevel = 30;
    for (int id = 0; id < 7; ++id) etcGemCosts[id] = kEtcGemCosts[id];
    for (int c = 0; c < 2; ++c) {
        rewardPerStages[c] = 10;
        rewardBase[c] = 1;
    }
    arrowBaseRate = 2.0f;
    arrowRatePerLevel = 0.25f;
    arrowMaxRate = 12.0;
    brickHpScale = 0.9f;
    bossHpFactor = 80.0;
}

bool BalanceTable::set(const std::string& key, double value, std::string& error) {
    auto it = byName().find(key);
    if (it == byName().end()) {
        error = "unknown balance key \"" + key + "\"";
        return false;
    }
    const Constant& c = it->second;
    // NaN compares false with both limits, so isfinite has to catch it. For a whole-number key 3.0
    // passes and 2.5 is refused. A refused value leaves the table unchanged.
    if (!std::isfinite(value) || value < c.lo || value > c.hi || (c.whole && value != std::floor(value))) {
        // The bounds print as the shortest text that reads back (a float's range has no integer form).
        char range[64];
        std::snprintf(range, sizeof range, " from %.9g to %.9g", c.lo, c.hi);
        error = "balance key \"" + key + "\": " + (c.whole ? "a whole number" : "a number") + range + " is wanted";
        return false;
    }
    c.set(*this, value);
    return true;
}

bool BalanceTable::get(const std::string& key, double& value) const {
    auto it = byName().find(key);
    if (it == byName().end()) return false;
    // A float field returns its rounded value: after setting 1.3 this gives about 1.29999995. For
    // an unknown key value is left untouched.
    value = it->second.get(*this);
    return true;
}

std::vector<std::string> BalanceTable::keys() {
    std::vector<std::string> names;
    for (const auto& [name, constant] : constants()) names.push_back(name);
    return names;
}
