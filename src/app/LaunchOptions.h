#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppInfo.h"

// What the command line asked of the game beyond the shell's own options. Filled while the shell
// reads the command line, before the launch.
class LaunchOptions {
public:
    static LaunchOptions& shared();

    // The game's options, for the shell's AppInfo.
    static std::vector<eng::AppOption> declare();
    // "" when `text` is a stage from the first to the final (stored in `stage`), else what is wrong with it.
    static std::string parseStage(const std::string& text, int& stage);

    std::optional<int> runStage;    // --run N: start a run at stage N instead of the menu
};
