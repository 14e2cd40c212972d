#pragma once
#include <string>

#include "engine/app/CommandLine.h"

namespace eng {

class AppDelegate;

// The application shell: reads the command line, sets up the platform services, calls the delegate's
// launch hook and runs the main loop — in a window at 60 frames per second, or headless stepping a
// fixed frame time as fast as it can, optionally playing a script. Returns the process exit status.
// Its own problems (a bad argument, a script that cannot be read, no window) go to the log.
class Application {
public:
    static Application& shared();

    // `info` is installed (AppInfo::current) before anything else runs.
    int run(int argc, const char* const* argv, AppInfo info, AppDelegate& delegate);

    const AppOptions& options() const { return options_; }

private:
    Application() = default;
    int loop(AppDelegate& delegate);

    AppOptions options_;
};

}  // namespace eng
