#pragma once
#include <string>

#include "RunRecord.h"
#include "Shopper.h"

// One run of one simulated player, in this process (the game's managers are singletons, so every run
// is a process of its own): the menu's rules on the player's data, then the real game headless at the
// highest save point, played by the Pilot to its saved pay.
class Turn {
public:
    struct Plan {
        std::string dataDir;            // the player's own temporary directory
        int player = 0;
        int run = 1;
        unsigned seed = 1;
        Shopper::Policy policy = Shopper::Policy::Cheapest;
        std::string balanceName;        // for the record
        std::string replayPath;         // "" : no replay
        std::string dumpPath;           // "" : no end dump
        bool takeBonus = true;
        int startBest = 0;              // before the first run: the best stage the player has already reached
        bool guided = false;            // a new player's first launch: the menu's guidance and the guided run
        bool stillBar = false;          // the bar is left where it stands
    };

    // The record of the run; false with the reason when it could not be played.
    static bool play(const Plan& plan, RunRecord& record, std::string& error);
    // A new player's settings: the first-run guidance taken as done.
    static bool skipGuidance(const std::string& dataDir, std::string& error);
    // The services' addresses for a guided launch: a closed port on this machine, so the consent and
    // the cross-promotion fail at once instead of reaching out (and the run stays the seed's alone).
    static bool writeOfflineConfig(const std::string& path, std::string& error);
};
