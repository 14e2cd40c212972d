/*
 * Checks that sending the app to the background saves settings that so far exist only in memory
 * and halts the main loop, and that returning to the foreground starts the loop again. Settings
 * store and director are shared objects, so the test first points the writable path at a temporary
 * directory and reloads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/AppDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// No frame runs in the background, so nothing else would write what was set in the last frame.
TEST(AppDelegateTest, GoingToTheBackgroundWritesTheSettingsAndStopsTheLoop) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    eng::FileUtils::shared().setWritablePath(dir.path());
    eng::SettingsStore::shared().reload();
    eng::SettingsStore::shared().setBool("isbgmmute", true);
    // Without this check the later find could pass on text written by setBool itself.
    EXPECT_EQ(readFile(dir.file(eng::SettingsStore::kFileName)).find("isbgmmute"), std::string::npos);

    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::shared().isMainLoopRunning());
    EXPECT_NE(readFile(dir.file(eng::SettingsStore::kFileName)).find("isbgmmute = true"), std::string::npos);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::shared().isMainLoopRunning());
}

}  // namespace
