#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// One command-line option of the program itself ("--run N"). The shell lists it in the usage text
// and hands its value to `parse`, which keeps the value where the program reads it and answers ""
// or what is wrong with it (the shell then stops with the usage and status 2).
struct AppOption {
    std::string name;           // "--run"
    std::string argument;       // "N"; "" for a flag, which takes no value
    std::string help;           // one line for the usage text
    std::function<std::string(const std::string& value)> parse;   // null: any value is accepted
};

// Who the engine is running. The program hands its identity to the shell, which installs it before
// any platform service starts; the services read it from here. The defaults name no one.
struct AppInfo {
    std::string name = "app";               // the program: the usage text
    std::string windowTitle = "app";
    std::string windowIcon;                 // the window's icon, an asset picture ("" for none)
    std::string dataDirName = "app";        // the writable directory under $XDG_DATA_HOME or ~/.local/share
    std::string settingsBanner = "settings, written by the program";   // the settings file's first line, a comment
    std::string userAgent = "app";          // of every HTTP request
    std::vector<AppOption> options;         // the program's own command-line options
    std::string version = "0";              // a replay plays back only in the version that recorded it
    // The files of the writable directory a game starts from (the player's data): a replay carries
    // them, and these names are the only ones a replay may write.
    std::vector<std::string> stateFiles;

    static const AppInfo& current();
    static void install(AppInfo info);
};

}  // namespace eng
