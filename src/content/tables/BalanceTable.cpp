#include "content/tables/BalanceTable.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

constexpr int kEtcGemCosts[7] = {0, 500, 700, 1000, 1300, 1500, 1500};
const char* const kEtcNames[7] = {"", "tripleArrow", "tallBar", "bigArrow", "shield", "knifePower", "shurikenPower"};
const char* const kCurrencies[2] = {"shuriken", "knife"};

struct Constant {
    std::function<void(BalanceTable&, double)> set;
    double lo, hi;
    bool whole;
};

// Name -> how it is set, in a stable order for keys().
std::vector<std::pair<std::string, Constant>> constants() {
    std::vector<std::pair<std::string, Constant>> list;
    const double kFloat = std::numeric_limits<float>::max();
    const double kInt = std::numeric_limits<int>::max();
    const double kShort = std::numeric_limits<int16_t>::max();
    for (int type = 0; type < WeaponRows::kRowCnt; ++type) {
        const std::string kind = WeaponRows::row(type).file;
        auto weapon = [type](BalanceTable& t) -> WeaponBalance& { return t.weapons[type]; };
        list.push_back({kind + ".damageBase", {[=](BalanceTable& t, double v) { weapon(t).damageBase = static_cast<float>(v); }, 0, kFloat, false}});
        list.push_back({kind + ".damageGrowth", {[=](BalanceTable& t, double v) { weapon(t).damageGrowth = static_cast<float>(v); }, 0, kFloat, false}});
        list.push_back({kind + ".countGrowth", {[=](BalanceTable& t, double v) { weapon(t).countGrowth = static_cast<float>(v); }, 0, kFloat, false}});
        list.push_back({kind + ".maxCount", {[=](BalanceTable& t, double v) { weapon(t).maxCount = static_cast<int>(v); }, 0, kInt, true}});
        list.push_back({kind + ".upgradeBase", {[=](BalanceTable& t, double v) { weapon(t).upgradeFragBase = static_cast<int16_t>(v); }, 0, kShort, true}});
        list.push_back({kind + ".unlockStage", {[=](BalanceTable& t, double v) { weapon(t).unlockStage = static_cast<int16_t>(v); }, 0, kShort, true}});
    }
    list.push_back({"weaponUpgrade.slope", {[](BalanceTable& t, double v) { t.upgradeSlope = static_cast<float>(v); }, 0, kFloat, false}});
    list.push_back({"arrowUpgrade.gemsPerLevel", {[](BalanceTable& t, double v) { t.arrowGemsPerLevel = static_cast<long long>(v); }, 0, kInt, true}});
    for (int id = 1; id < 7; ++id)
        list.push_back({std::string(kEtcNames[id]) + ".gems", {[id](BalanceTable& t, double v) { t.etcGemCosts[id] = static_cast<int>(v); }, 0, kInt, true}});
    for (int c = 0; c < 2; ++c) {
        const std::string prefix = std::string("reward.") + kCurrencies[c];
        list.push_back({prefix + ".perStages", {[c](BalanceTable& t, double v) { t.rewardPerStages[c] = static_cast<int>(v); }, 1, kInt, true}});
        list.push_back({prefix + ".base", {[c](BalanceTable& t, double v) { t.rewardBase[c] = static_cast<int>(v); }, 0, kInt, true}});
    }
    list.push_back({"arrow.baseRate", {[](BalanceTable& t, double v) { t.arrowBaseRate = static_cast<float>(v); }, 0, kFloat, false}});
    list.push_back({"arrow.ratePerLevel", {[](BalanceTable& t, double v) { t.arrowRatePerLevel = static_cast<float>(v); }, 0, kFloat, false}});
    list.push_back({"arrow.maxRate", {[](BalanceTable& t, double v) { t.arrowMaxRate = v; }, 0, kFloat, false}});
    list.push_back({"brickHp.scale", {[](BalanceTable& t, double v) { t.brickHpScale = static_cast<float>(v); }, 0, kFloat, false}});
    list.push_back({"brickHp.bossFactor", {[](BalanceTable& t, double v) { t.bossHpFactor = v; }, 0, kFloat, false}});
    return list;
}

const std::map<std::string, Constant>& byName() {
    static const std::map<std::string, Constant> map = [] {
        std::map<std::string, Constant> m;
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
    if (!std::isfinite(value) || value < c.lo || value > c.hi || (c.whole && value != std::floor(value))) {
        error = "balance key \"" + key + "\": " + (c.whole ? "a whole number" : "a number") + " from " +
                std::to_string(static_cast<long long>(c.lo)) + " up is wanted";
        return false;
    }
    c.set(*this, value);
    return true;
}

std::vector<std::string> BalanceTable::keys() {
    std::vector<std::string> names;
    for (const auto& [name, constant] : constants()) names.push_back(name);
    return names;
}
