/*
 * Turns a run record into one CSV line and back, and supplies the matching header. The column
 * order is spelled out three times, in the name table behind header(), in toCsv() and in the reads
 * of fromCsv(), so a change to one needs the same change in the other two. Reading checks the
 * column count first, then walks the cells with a single index.
 */
#include "RunRecord.h"

#include <cstdlib>
#include <sstream>

namespace {

const char* const kFixed[] = {"player", "run", "policy", "balance", "seed", "start_stage", "stage", "score", "best",
                              "records", "shuriken_earned", "knife_earned", "gem_earned", "shuriken_spent",
                              "knife_spent", "gem_spent", "shuriken_held", "knife_held", "gem_held",
                              "shuriken_price", "knife_price", "bonus_kind", "weapons_thrown", "weapons_lost",
                              "arrow_level", "passives"};
// 26 names; with the 22 weapon levels and the unlocked list a line has 49 columns.
constexpr size_t kFixedCount = sizeof kFixed / sizeof kFixed[0];

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, sep)) cells.push_back(cell);
    // getline yields no cell after a final separator, so "4,7," would give two cells; this adds
    // the empty third. A record without unlocks ends in a comma and needs it to reach the full
    // column count.
    if (!line.empty() && line.back() == sep) cells.emplace_back();
    return cells;
}

// Names are ours or file names: a comma or quote in one would break the columns.
std::string clean(std::string text) {
    for (char& c : text)
        if (c == ',' || c == '"' || c == '\n' || c == '\r') c = '_';
    return text;
}

}  // namespace

std::string RunRecord::header() {
    std::string h;
    for (const char* name : kFixed) h += std::string(h.empty() ? "" : ",") + name;
    for (int w = 0; w < kWeapons; ++w) h += ",level_" + std::to_string(w);
    return h + ",unlocked";
}

std::string RunRecord::toCsv() const {
    std::ostringstream out;
    out << player << ',' << run << ',' << clean(policy) << ',' << clean(balance) << ',' << seed << ',' << startStage
        << ',' << stage << ',' << score() << ',' << best << ',' << records;
    for (long long v : earned) out << ',' << v;
    for (long long v : spent) out << ',' << v;
    for (long long v : held) out << ',' << v;
    out << ',' << price[0] << ',' << price[1] << ',' << bonusKind << ',' << weaponsThrown << ',' << weaponsLost << ',' << arrowLevel << ',' << passives;
    for (int level : levels) out << ',' << level;
    out << ',';
    // {3, 12} becomes "3;12" in one cell, so the length of the list never changes the column
    // count.
    for (size_t i = 0; i < unlocked.size(); ++i) out << (i ? ";" : "") << unlocked[i];
    return out.str();
}

bool RunRecord::fromCsv(const std::string& line, RunRecord& r, std::string& error) {
    const std::vector<std::string> cells = split(line, ',');
    if (cells.size() != kFixedCount + kWeapons + 1) {
        error = "expected " + std::to_string(kFixedCount + kWeapons + 1) + " columns, found " + std::to_string(cells.size());
        return false;
    }
    size_t i = 0;
    bool ok = true;
    // Moves past the cell even when it is bad, which keeps later fields on their columns. Only the
    // first failure sets the error, and as i has already advanced, the column it names counts from
    // 1.
    auto number = [&]() -> long long {
        const std::string& cell = cells[i++];
        char* end = nullptr;
        long long v = std::strtoll(cell.c_str(), &end, 10);
        // An empty cell needs its own test: strtoll leaves end on the terminator there, just as
        // after a complete number.
        if (cell.empty() || *end != '\0') {
            if (ok) error = "column " + std::to_string(i) + " is not a whole number: \"" + cell + "\"";
            ok = false;
        }
        return v;
    };
    r.player = static_cast<int>(number());
    r.run = static_cast<int>(number());
    r.policy = cells[i++];
    r.balance = cells[i++];
    r.seed = static_cast<unsigned>(number());
    r.startStage = static_cast<int>(number());
    r.stage = static_cast<int>(number());
    ++i;    // the score follows from the stage
    r.best = static_cast<int>(number());
    r.records = static_cast<int>(number());
    for (long long& v : r.earned) v = number();
    for (long long& v : r.spent) v = number();
    for (long long& v : r.held) v = number();
    for (long long& v : r.price) v = number();
    r.bonusKind = static_cast<int>(number());
    r.weaponsThrown = static_cast<int>(number());
    r.weaponsLost = static_cast<int>(number());
    r.arrowLevel = static_cast<int>(number());
    r.passives = static_cast<int>(number());
    for (int& level : r.levels) level = static_cast<int>(number());
    // The caller may pass a record that already holds a list, and push_back would add to it.
    r.unlocked.clear();
    for (const std::string& t : split(cells[i], ';'))
        if (!t.empty()) r.unlocked.push_back(std::atoi(t.c_str()));
    return ok;
}
