#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/AppDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"

// The game of this build: in the sanitizer build it checks for leaks at exit, and a leak fails it.
#define SKIRMORA_BINARY SKIRMORA_BUILD_DIR "/skirmora"
#include "support/GameProcess.h"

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

// A run chosen on the command line builds its scene and preloads its pictures before the first frame.
// A launch that ends before that frame (quit on the first line, a first command that fails, a replay
// that goes another way in its first frame) lets go of them too: under the leak checker anything left
// would be reported and change the exit status.
TEST(AppDelegateTest, ARunThatEndsBeforeItsFirstFrameLetsGoOfItsSceneAndPictures) {
    TempDir work, data;
    const std::string quit = writeTextFile(work, "quit.txt", "quit\n");
    const std::string failing = writeTextFile(work, "fail.txt", "screenshot " + work.file("no/such/dir.png") + "\n");
    GameRun recorded = runGameBinary({"--headless", "--run", "1", "--data-dir", data.path(), "--script", quit,
                                      "--record", work.file("r.txt")}, work);
    std::string replay = readWholeFile(work.file("r.txt"));
    const size_t end = replay.rfind("end 0\n");
    ASSERT_NE(end, std::string::npos) << recorded.err;
    writeTextFile(work, "diverging.txt", replay.replace(end, 6, "http 1 failed\nframe 0.0166666675\nend 1\n"));

    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"quit", {"--headless", "--run", "1", "--data-dir", data.path(), "--script", quit}, 0, ""},
        {"a failing command", {"--headless", "--run", "1", "--data-dir", data.path(), "--script", failing}, 1, "no/such/dir.png"},
        {"a diverging replay", {"--headless", "--replay", work.file("diverging.txt")}, 1, "went another way than the recording at frame 1"},
    };
    for (const Case& c : cases) {
        const GameRun run = runGameBinary(c.args, work);
        EXPECT_EQ(run.status, c.status) << c.what << ":\n" << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << ":\n" << run.err;
        EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << c.what << ":\n" << run.err;
    }
}

}  // namespace
