#pragma once
#include <array>
#include <string>
#include <vector>

// What the player owns, as the soak compares it: the currencies, the best stage, the seven etc levels
// and every weapon's unlock flag and level. Read from the game's memory (the dump's state sections)
// or straight from "UserData.sqlite".
struct PlayerState {
    long long shuriken = 0, knife = 0, gem = 0, maxStage = 0;
    std::array<long long, 7> etc{};                 // arrowUpgrade, then the six passives, by etc item id
    struct Weapon { long long unlock = 0, level = 0; bool operator==(const Weapon&) const = default; };
    std::vector<Weapon> weapons;                    // by weapon type

    bool operator==(const PlayerState&) const = default;
    std::string describe() const;                   // one line, for failure messages and records
};

// The managers' values, from the state the dump would write. False with the reason. `runPhase`, if
// given, receives the phase of the run on screen ("" when no run is).
bool readMemoryState(PlayerState& out, std::string& error, std::string* runPhase = nullptr);

// The stored values. The file must pass "PRAGMA integrity_check"; false with the reason otherwise. A
// journal a killed game left is rolled back first, as the game's next open would.
bool readFileState(const std::string& databasePath, PlayerState& out, std::string& error);
