#pragma once
#include "engine/app/Display.h"

namespace eng {

// The game's hooks into the application shell.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    virtual void initContextAttributes(WindowOptions& options) {}
    virtual bool applicationDidFinishLaunching() = 0;   // false stops the program with status 1
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace eng
