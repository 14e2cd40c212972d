#pragma once
#include "engine/app/AppDelegate.h"
#include "engine/platform/AppInfo.h"

// The game's answers to the application shell: display settings, the launch sequence, and the
// background and foreground hooks. With --run N the launch goes straight into a run at stage N.
class AppDelegate : public eng::AppDelegate {
public:
    static constexpr const char* kVersion = "0.1.0";    // replays play back only in the version that made them

    // Who the game is, for the shell: names, data directory, settings banner, user agent, options.
    static eng::AppInfo appInfo();

    void initContextAttributes(eng::WindowOptions& options) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The common layer's seams bound to the modules and the splash: the settings screen's privacy
    // button, the menu's cross-promotion login, the splash of the first menu.
    static void bindModules();
};
