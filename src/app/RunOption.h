#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's own command-line option, taken out before the shell reads the rest:
//   --run N   start a run at stage N (1 to 5001) with the stored player data, skipping the menu and
//             the guided first run (for tests, benchmarks and trying a stage).
struct RunOption {
    static constexpr int kMinStage = 1;
    static constexpr int kMaxStage = 5001;

    std::optional<int> stage;

    static constexpr const char* kUsage =
        "game options:\n"
        "  --run N   start a run at stage N (1 to 5001) with the stored player data, skipping the menu\n";

    // Removes "--run N" (or "--run=N") from `args`; false with a message when N is missing or not a
    // whole number from 1 to 5001.
    bool take(std::vector<const char*>& args, std::string& error);
};
