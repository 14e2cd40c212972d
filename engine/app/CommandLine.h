#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppInfo.h"

namespace eng {

// NAME [--headless] [--data-dir DIR] [--assets DIR] [--config FILE] [--seed N] [--step S]
//      [--script FILE] [--screenshot FILE.png] [--dump FILE.json] [--record FILE] [--replay FILE],
//      then the program's own options (AppInfo::options).
struct AppOptions {
    bool headless = false;
    std::string dataDir;            // "" = the default writable directory
    std::string assetRoot;          // "" = found beside the program
    std::string configFile;         // "" = the settings file shipped with the game
    std::optional<uint32_t> seed;
    float step = 1.0f / 60.0f;      // fixed frame time when headless
    std::string script;             // required with --headless, unless replaying
    std::string screenshot;         // written when the program ends
    std::string dump;               // the dump (as the script's `dump`), written when the program ends
    std::string record;             // the replay of this game, written when the program ends
    std::string replay;             // plays this replay back instead of a player or a script
    bool help = false;
    std::map<std::string, std::string> programOptions;   // the program's own options given: name -> value ("" for a flag)
};

// Fills `options` from the arguments, handing the values of `programOptions` to their parsers; false
// with a message naming the bad argument.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error,
                      const std::vector<AppOption>& programOptions = {});
std::string commandLineUsage(const AppInfo& info);

}  // namespace eng
