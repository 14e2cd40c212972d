#pragma once
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/automation/Automation.h"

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

    // `info` is installed (AppInfo::current) before anything else runs. An `automation` handed over
    // plays the game as a script would (a headless run then needs no --script); --script overrides it.
    int run(int argc, const char* const* argv, AppInfo info, AppDelegate& delegate,
            std::unique_ptr<Automation> automation = nullptr);

    const AppOptions& options() const { return options_; }

    // Saves the game's replay so far under "replays/" in the writable directory (F5 on an end
    // screen): the path, or "" with a message when the game is not being recorded or the file
    // cannot be written. A windowed game is always recorded; a headless one with --record.
    std::string saveReplay(std::string& error);

private:
    Application();
    ~Application();
    struct Loop;                        // what the main loop keeps from one frame to the next
    // Sets up the display, the script and the game; false (with `status`) when it cannot start.
    bool startLoop(AppDelegate& delegate, std::unique_ptr<Automation> automation, int& status);
    // One frame of the main loop, as the desktop's loop runs it and a browser calls it each animation
    // frame (or at once, headless); false when the loop has ended.
    bool step();
    int endLoop();                      // after the last step: the status, with --dump and --record done
    void runInBrowser();                // the web: hands step() to the browser and never returns
    int finish(int status);             // --dump and --record at the end
    void releaseScenes();               // every scene and picture let go, on every way out
    bool applyReplayOptions(std::string& error);
    bool makeScratchDirectory(std::string& error);
    void removeScratchDirectory();

    AppOptions options_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::string scratchDir_;            // a replay's own data directory, when none was given
};

}  // namespace eng
