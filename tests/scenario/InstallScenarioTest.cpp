#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// `cmake --install` into a prefix, the prefix moved elsewhere, and the game played from there: it
// finds its assets and settings file beside itself, with no build or source tree to fall back on.
TEST(InstallScenarioTest, AnInstalledGameMovedElsewhereRunsFromItsOwnFiles) {
    TempDir staging, moved, data, work;
    std::string install = "cmake --install \"" SKIRMORA_BUILD_DIR "\" --prefix \"" + staging.file("usr") + "\" >\"" +
                          work.file("install.log") + "\" 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << readWholeFile(work.file("install.log"));
    for (const char* file : {"bin/skirmora", "share/skirmora/skirmora.conf", "share/skirmora/assets/manifest.json",
                             "share/applications/skirmora.desktop", "share/icons/hicolor/256x256/apps/skirmora.png"})
        EXPECT_TRUE(fs::is_regular_file(staging.file("usr/") + file)) << file;
    EXPECT_THAT(readWholeFile(staging.file("usr/share/applications/skirmora.desktop")), HasSubstr("\nExec=skirmora\n"));

    std::error_code ec;
    fs::rename(staging.file("usr"), moved.file("opt"), ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string prefix = moved.file("opt");
    std::string script = writeTextFile(work, "s.txt", "frames 5\ndump " + work.file("a.json") + "\nquit\n");
    const pid_t pid = fork();
    if (pid == 0) {
        // The program under test is the installed one, run from a directory with nothing in it.
        if (chdir(moved.path().c_str()) != 0) _exit(126);
        freopen(work.file("err.txt").c_str(), "w", stderr);
        freopen("/dev/null", "w", stdout);
        std::string bin = prefix + "/bin/skirmora";
        execl(bin.c_str(), bin.c_str(), "--headless", "--data-dir", data.path().c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::string err = readWholeFile(work.file("err.txt"));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    EXPECT_THAT(err, HasSubstr("assets from " + prefix + "/share/skirmora/assets/"));
    EXPECT_THAT(err, HasSubstr("settings from " + prefix + "/share/skirmora/skirmora.conf"));
    EXPECT_THAT(assetProblems(err), testing::IsEmpty());
    rapidjson::Document dump;
    ASSERT_FALSE(dump.Parse(readWholeFile(work.file("a.json")).c_str()).HasParseError());
    EXPECT_EQ(dump["frame"].GetInt(), 5);
    EXPECT_EQ(dump["state"]["system"]["runCnt"].GetInt(), 1);
}

}  // namespace
