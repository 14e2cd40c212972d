#pragma once
#include <string>
#include <vector>

// One simulated run as a line of the lab's CSV: who played it, what the menu before it bought, where
// it started and ended, what it paid, and what the player held and owned afterwards.
struct RunRecord {
    static constexpr int kWeapons = 22;     // weapon types 0-21

    int player = 0;
    int run = 0;                            // from 1
    std::string policy;
    std::string balance;                    // the balance file's name, "as written" without one
    unsigned seed = 0;
    int startStage = 0;
    int stage = 0;                          // the stage the run ended in
    int best = 0;                           // the best stage after the run
    int records = 0;                        // stages cleared past the best
    long long earned[3] = {0, 0, 0};        // shuriken, knife, gem: reward and bonus
    long long spent[3] = {0, 0, 0};         // in the menu before the run
    long long held[3] = {0, 0, 0};          // after the run
    long long price[2] = {-1, -1};          // cheapest weapon upgrade in shuriken / knife fragments, at the start
    int bonusKind = -1;
    int weaponsThrown = 0;                  // in the run
    int weaponsLost = 0;                    // of them, dropped below the bar
    int arrowLevel = 0;
    int passives = 0;
    int levels[kWeapons] = {};
    std::vector<int> unlocked;              // weapon types revealed in the menu before the run

    static std::string header();
    std::string toCsv() const;
    // False, with the reason, for a line that is not one of ours.
    static bool fromCsv(const std::string& line, RunRecord& record, std::string& error);
    int score() const { return stage - 1; }
};
