#pragma once
#include <optional>

#include "engine/app/AppDelegate.h"

// The game's answers to the application shell: display settings, the launch sequence, and the
// background and foreground hooks. With a run stage (--run N) the launch goes straight into a run.
class AppDelegate : public eng::AppDelegate {
public:
    explicit AppDelegate(std::optional<int> runStage = std::nullopt) : runStage(runStage) {}

    void initContextAttributes(eng::WindowOptions& options) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The background theme of the next menu and run: 1 to 5 from the shared random engine.
    static int drawBgTheme();

private:
    std::optional<int> runStage;
};
