/*
 * Turns the process arguments into an AppOptions and builds the matching usage text.
 * parseCommandLine walks the arguments once, left to right, taking a value from the following
 * argument where an option needs one, and checks how the options combine only after all of them
 * are read. Names the shell does not know are looked up in the program's own list and handed to
 * the parser given there. A failure returns false with a message in `error`; `options` then still
 * holds what was filled before it.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace eng {

std::string commandLineUsage(const AppInfo& info) {
    // Continuation lines start under the first bracket: for a program named "game" that is 7 + 4 +
    // 1 = 12 spaces.
    const std::string indent(std::string("usage: ").size() + info.name.size() + 1, ' ');
    std::string usage = "usage: " + info.name + " [--headless] [--data-dir DIR] [--assets DIR] [--config FILE] [--seed N]\n" +
                        indent + "[--step S] [--script FILE] [--screenshot FILE.png] [--dump FILE.json]\n" + indent +
                        "[--record FILE] [--replay FILE]";
    for (const AppOption& option : info.options)
        usage += " [" + option.name + (option.argument.empty() ? "" : " " + option.argument) + "]";
    usage += "\n";
    for (const AppOption& option : info.options) {
        std::string shown = "  " + option.name + (option.argument.empty() ? "" : " " + option.argument);
        // Pads to 20 characters so the help texts line up, but keeps at least two spaces: 11
        // characters grow to 20, 19 grow to 21.
        shown.resize(std::max<size_t>(shown.size() + 2, 20), ' ');
        usage += shown + option.help + "\n";
    }
    return usage;
}

namespace {

bool parseSeed(const std::string& text, uint32_t& out) {
    // strtoull accepts a minus sign and wraps the result round: "-18446744073709551615" would read
    // as 1.
    if (text.empty() || text[0] == '-') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno || *end || value > 0xffffffffULL) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// Finer steps would take longer than anyone waits for a second of game time (and 1e-46 is a float 0).
constexpr double kMinStep = 0.0001;

bool parseStep(const std::string& text, float& out) {
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The range is checked on the double, because 0.0001 narrowed to a float falls just below
    // kMinStep and would be refused. `out` keeps its old value on failure.
    if (errno || text.empty() || *end || !std::isfinite(value) || value < kMinStep || value > 1) return false;
    out = static_cast<float>(value);
    return true;
}

const AppOption* findOption(const std::vector<AppOption>& options, std::string_view name) {
    for (const AppOption& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error,
                      const std::vector<AppOption>& programOptions) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances the loop's own index, so the value is not read again as an option. The next
        // argument is taken as it stands: "--script --headless" names a script called
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) { error = std::string(arg) + " needs a value"; return false; }
            out = argv[++i];
            if (out.empty()) { error = std::string(arg) + " needs a non-empty value"; return false; }
            return true;
        };
        std::string text;
        if (arg == "--headless") options.headless = true;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--data-dir") { if (!value(options.dataDir)) return false; }
        else if (arg == "--assets") { if (!value(options.assetRoot)) return false; }
        else if (arg == "--config") { if (!value(options.configFile)) return false; }
        else if (arg == "--script") { if (!value(options.script)) return false; }
        else if (arg == "--screenshot") { if (!value(options.screenshot)) return false; }
        else if (arg == "--dump") { if (!value(options.dump)) return false; }
        else if (arg == "--record") { if (!value(options.record)) return false; }
        else if (arg == "--replay") { if (!value(options.replay)) return false; }
        else if (arg == "--seed") {
            if (!value(text)) return false;
            uint32_t seed = 0;
            if (!parseSeed(text, seed)) { error = "--seed: \"" + text + "\" is not a whole number from 0 to 4294967295"; return false; }
            options.seed = seed;
        } else if (arg == "--step") {
            if (!value(text)) return false;
            if (!parseStep(text, options.step)) { error = "--step: \"" + text + "\" is not a number of seconds from 0.0001 to 1"; return false; }
        } else if (const AppOption* own = findOption(programOptions, arg)) {
            // `text` is new for each argument, so a flag passes an empty string to its parser and
            // stores one in the map.
            if (!own->argument.empty() && !value(text)) return false;
            std::string problem = own->parse ? own->parse(text) : std::string();
            if (!problem.empty()) { error = own->name + ": " + problem; return false; }
            options.programOptions[own->name] = text;
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return false;
        }
    }
    // A headless run ends with its script or its replay; without one it would spin for ever, unseen.
    if (options.headless && options.script.empty() && options.replay.empty() && !options.help) {
        error = "--headless needs --script FILE";
        return false;
    }
    // A replay brings its own input, seed and options; mixing in others would not replay the game.
    if (!options.replay.empty()) {
        if (!options.script.empty()) { error = "--replay and --script cannot go together: the replay is the input"; return false; }
        // Tests whether a seed was given, not its value, so "--seed 0" is refused here too.
        if (options.seed) { error = "--replay takes its seed from the replay, not from --seed"; return false; }
        if (!options.programOptions.empty()) {
            // The map is sorted by name, so the message names the first option in that order, not
            // the first one typed.
            error = "--replay takes the options it was recorded with, not " + options.programOptions.begin()->first;
            return false;
        }
    }
    return true;
}

}  // namespace eng
