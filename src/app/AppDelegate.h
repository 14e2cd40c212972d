#pragma once
#include "engine/app/AppDelegate.h"

// The game's answers to the application shell: display settings, the launch sequence, and the
// background and foreground hooks. Holds no state.
class AppDelegate : public eng::AppDelegate {
public:
    void initContextAttributes(eng::WindowOptions& options) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
