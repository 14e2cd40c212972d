#pragma once
#include "engine/app/AppDelegate.h"
#include "engine/platform/AppInfo.h"

// The game's answers to the application shell: display settings, the launch sequence, and the
// background and foreground hooks. Holds no state.
class AppDelegate : public eng::AppDelegate {
public:
    static constexpr const char* kVersion = "0.1.0";    // replays play back only in the version that made them

    // Who the game is, for the shell: names, data directory, settings banner, user agent, options.
    static eng::AppInfo appInfo();

    void initContextAttributes(eng::WindowOptions& options) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The background theme of the next menu and run: 1 to 5 from the shared random engine.
    static int drawBgTheme();
};
