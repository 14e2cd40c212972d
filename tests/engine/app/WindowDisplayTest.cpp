/*
 * Drives a real window on a virtual X server and checks that mouse input arrives as touches in
 * design units, and that hiding and showing the window moves the program to the background and
 * back. The fixture starts the server, then the scene, then the display, and takes them down with
 * the display first and the server last. Commands from xdotool act on the window from outside, and
 * their effect shows once pumpUntil has run frames that pump the events. The delegate's event list
 * and the director's running flag are then compared.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "support/VirtualScreen.h"

using namespace eng;

namespace {

class RecordingDelegate : public AppDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
    // Stopping the loop is the delegate's work, not the display's, so the test's checks of
    // isMainLoopRunning depend on these two overrides.
    void applicationDidEnterBackground() override { events.push_back("background"); Director::shared().stopMainLoop(); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); Director::shared().startMainLoop(); }
    std::vector<std::string> events;
};

class WindowDisplayTest : public SceneFixture {
protected:
    void SetUp() override {
#if SKIRMORA_ADDRESS_SANITIZER
        GTEST_SKIP() << "the X and D-Bus client libraries keep memory to the end; the leak checker would blame it on us";
#endif
        // A skip here leaves the test body out, but TearDown still runs, with `display` null.
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
        ASSERT_TRUE(screen.start()) << "no X server could be started";
        // Set before the display is created, so that SDL needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SceneFixture::SetUp();
        // The window keeps its size in the settings store: a directory of the test's own.
        FileUtils::shared().setWritablePath(dataDir.path());
        SettingsStore::shared().reload();
        WindowOptions options;
        options.title = "skirmora-window-test";
        std::string error;
        display = createWindowDisplay(options, error);
        ASSERT_NE(display, nullptr) << error;
    }
    void TearDown() override {
        // The window must close while its X server still runs, so the display goes before the
        // screen stops.
        display.reset();
        SceneFixture::TearDown();
        screen.stop();
    }
    // Runs frames until `done` or two seconds have passed.
    template <typename Done>
    void pumpUntil(Done done) {
        // A timeout is not reported here; the caller's checks find out. A `done` that stays false
        // makes this a plain two-second run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            display->pumpEvents(delegate);
            step(1 / 60.f);
            display->present();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Turns lines such as WIDTH=621 into map entries and leaves out the window's id. When no
    // window is found the map is empty, so callers must check for a key before using `[]`, which
    // would add it as 0.
    std::map<std::string, int> geometry() {
        std::map<std::string, int> g;
        std::string out = runCommand("xdotool search --sync --name skirmora-window-test getwindowgeometry --shell 2>/dev/null");
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            std::string line = out.substr(start, end - start);
            size_t eq = line.find('=');
            if (eq != std::string::npos && line.substr(0, eq) != "WINDOW") g[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
            // The last line may lack a break. Without this exit, npos + 1 would wrap to 0 and the
            // loop would start over.
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return g;
    }

    VirtualScreen screen;
    TempDir dataDir;
    RecordingDelegate delegate;
    std::unique_ptr<Display> display;
};

// A drag reaches the touch listener in design units through the letterbox; hiding the window enters the
// background (the main loop stops) and showing it returns to the foreground.
TEST_F(WindowDisplayTest, TheMouseIsTheFingerAndHidingTheWindowIsTheBackground) {
    std::vector<std::string> phases;
    std::vector<Vec2> where;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch& t) { phases.push_back("began"); where.push_back(t.location); return true; };
    listener->onTouchMoved = [&](Touch& t) { phases.push_back("moved"); where.push_back(t.location); };
    listener->onTouchEnded = [&](Touch& t) { phases.push_back("ended"); where.push_back(t.location); };
    Director::shared().touchDispatcher().addListener(listener, scene);

    pumpUntil([] { return false; });        // let the window map
    auto g = geometry();
    ASSERT_TRUE(g.count("X") && g.count("WIDTH")) << "the window was not found";
    int w = g["WIDTH"], h = g["HEIGHT"];
    EXPECT_LT(w, h) << "the default window is portrait";

    int y = g["Y"] + h / 3;            // off the middle, so a flipped y axis shows
    // The pointer is placed before the button goes down, so the touch begins at a quarter of the
    // width and ends at three quarters, at the same height.
    std::string drag = "xdotool mousemove " + std::to_string(g["X"] + w / 4) + " " + std::to_string(y) +
                       " mousedown 1 mousemove " + std::to_string(g["X"] + w * 3 / 4) + " " + std::to_string(y) +
                       " mouseup 1";
    runCommand(drag);
    pumpUntil([&] { return !phases.empty() && phases.back() == "ended"; });

    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), "began");
    EXPECT_EQ(phases[1], "moved");
    EXPECT_EQ(phases.back(), "ended");
    // Show-all: the design area scaled to fit, centred; y turns upward.
    float scale = std::min(w / 1242.0f, h / 2208.0f);
    // The bars left over on each side. A window of 800 by 1104 has scale 0.5, so the design area
    // is 621 wide, left is 89.5 and bottom is 0.
    float left = (w - 1242 * scale) / 2, bottom = (h - 2208 * scale) / 2;
    // Undoes the letterbox for a window pixel. In a 621 by 1104 window, the pixel (155.25, 368)
    // becomes (310.5, 1472): a third from the top is two thirds up.
    auto design = [&](float px, float py) { return Vec2{(px - left) / scale, (h - py - bottom) / scale}; };
    Vec2 start = design(w / 4.0f, h / 3.0f), end = design(w * 3 / 4.0f, h / 3.0f);
    float tolerance = 2 / scale;            // a pixel or two of rounding
    EXPECT_NEAR(where.front().x, start.x, tolerance);
    EXPECT_NEAR(where.front().y, start.y, tolerance);
    EXPECT_NEAR(where.back().x, end.x, tolerance);
    EXPECT_NEAR(where.back().y, end.y, tolerance);

    // A program opens one window in its life, so the same window goes on to be hidden and shown.
    runCommand("xdotool search --sync --name skirmora-window-test windowunmap");
    pumpUntil([&] { return !delegate.events.empty(); });
    EXPECT_FALSE(Director::shared().isMainLoopRunning());
    runCommand("xdotool search --name skirmora-window-test windowmap");
    // Events must still be pumped while the main loop is stopped, or the window's return would go
    // unnoticed. The list keeps "background", hence the wait for two entries.
    pumpUntil([&] { return delegate.events.size() >= 2; });
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_TRUE(Director::shared().isMainLoopRunning());
}

}  // namespace
