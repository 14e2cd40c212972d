#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// skirmora [--headless] [--data-dir DIR] [--assets DIR] [--config FILE] [--seed N] [--step S]
//          [--script FILE] [--screenshot FILE.png]
struct AppOptions {
    bool headless = false;
    std::string dataDir;            // "" = the default writable directory
    std::string assetRoot;          // "" = found beside the program
    std::string configFile;         // "" = the settings file shipped with the game
    std::optional<uint32_t> seed;
    float step = 1.0f / 60.0f;      // fixed frame time when headless
    std::string script;
    std::string screenshot;         // window: written when the program ends
    bool help = false;
};

// Fills `options` from the arguments; false with a message naming the bad argument.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error);
const char* commandLineUsage();

}  // namespace eng
