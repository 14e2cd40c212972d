#pragma once
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"

namespace eng {

class AppDelegate;
class ReplayPlayer;
class ReplayRecorder;

// The application shell: reads the command line, sets up the platform services, calls the delegate's
// launch hook and runs the main loop — in a window at 60 frames per second, or headless stepping a
// fixed frame time as fast as it can, optionally playing a script, recording the game (--record) or
// playing a recorded one back (--replay). Returns the process exit status.
// Its own problems (a bad argument, a script that cannot be read, no window) go to the log.
class Application {
public:
    static Application& shared();

    // `info` is installed (AppInfo::current) before anything else runs.
    int run(int argc, const char* const* argv, AppInfo info, AppDelegate& delegate);

    const AppOptions& options() const { return options_; }

    // Saves the game's replay so far under "replays/" in the writable directory (F5 on an end
    // screen): the path, or "" with a message when the game is not being recorded or the file
    // cannot be written. A windowed game is always recorded; a headless one with --record.
    std::string saveReplay(std::string& error);

private:
    Application();
    ~Application();
    int loop(AppDelegate& delegate);
    int finish(int status);             // --dump and --record at the end
    bool applyReplayOptions(std::string& error);
    bool makeScratchDirectory(std::string& error);
    void removeScratchDirectory();

    AppOptions options_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::string scratchDir_;            // a replay's own data directory, when none was given
};

}  // namespace eng
