#pragma once
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/automation/Automation.h"

namespace eng {

class AppDelegate;

// The application shell: reads the command line, sets up the platform services, calls the delegate's
// launch hook and runs the main loop — in a window at 60 frames per second, or headless stepping a
// fixed frame time as fast as it can, optionally playing a script. Returns the process exit status.
// Its own problems (a bad argument, a script that cannot be read, no window) go to the log.
class Application {
public:
    static Application& shared();

    // `info` is installed (AppInfo::current) before anything else runs. An `automation` handed over
    // plays the game as a script would (a headless run then needs no --script); --script overrides it.
    int run(int argc, const char* const* argv, AppInfo info, AppDelegate& delegate,
            std::unique_ptr<Automation> automation = nullptr);

    const AppOptions& options() const { return options_; }

private:
    Application() = default;
    int loop(AppDelegate& delegate, std::unique_ptr<Automation> automation);

    AppOptions options_;
};

}  // namespace eng
