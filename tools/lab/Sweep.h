#pragma once
#include <string>
#include <vector>

#include "RunRecord.h"
#include "Shopper.h"

// P simulated players × R runs for every policy and balance file asked for, on the same seeds: one
// worker process per core, each playing whole players one after another, every run a child process
// of its worker. Players play in temporary directories removed at the end; the records come back in
// player order, so the CSV depends on the seed alone.
class Sweep {
public:
    struct Options {
        int players = 10;
        int runs = 50;
        unsigned seed = 1;
        std::vector<Shopper::Policy> policies{Shopper::Policy::BestValue};
        std::vector<std::string> balances{""};     // "" plays the balance as written
        int workers = 0;                           // 0: one per core
        int shard = 1, shards = 1;                 // this sweep plays shard K of N
        std::string replayDir;                     // "" : no replays; else each run's replay and its end dump
        std::string dumpDir;                       // "" : no end dumps; else each run's end dump
        bool takeBonus = true;
        bool progress = true;
        int startBest = 0;                         // players who have reached this stage before the lab
        bool withGuidance = false;                 // the first run is the new player's guided first launch
        bool stillBar = false;                     // the players leave the bar where it stands

    };

    // The records of every run, ordered by policy, balance, player and run; false with the reason.
    static bool run(const Options& options, std::vector<RunRecord>& records, std::string& error);
    // The seed of one run: the same for every policy and balance file.
    static unsigned runSeed(unsigned seed, int player, int run);
    // "as written" or the balance file's name.
    static std::string balanceName(const std::string& path);
};
