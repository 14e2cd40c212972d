#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "support/GameProcess.h"
#include "support/MenuScenario.h"
#include "support/ReadOnlyFile.h"
#include "support/VirtualScreen.h"

namespace {

using testing::HasSubstr;

// The real game in a real window under Xvfb and openbox, played with xdotool's keys.
class DesktopWindowScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "openbox", "xmessage", "xwininfo"})
            if (!onPath(tool)) GTEST_SKIP() << tool << " is needed";
        ASSERT_TRUE(screen.start(true)) << "no X server could be started";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (other > 0) { kill(other, SIGTERM); waitpid(other, nullptr, 0); }
        screen.stop();
    }

    pid_t startGame(std::vector<std::string> args) {
        args.insert(args.begin(), SKIRMORA_BINARY);
        pid_t pid = fork();
        if (pid == 0) {
            freopen(work.file("err.txt").c_str(), "w", stderr);
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }
    int waitGame(pid_t pid) {
        int status = -1;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string window() {
        std::string id = runCommand("timeout 10 xdotool search --sync --onlyvisible --name '^kelmdrift$' 2>/dev/null | head -1");
        while (!id.empty() && id.back() == '\n') id.pop_back();
        return id;
    }
    std::map<std::string, int> geometry(const std::string& id) {
        std::map<std::string, int> g;
        std::string out = runCommand("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
        for (const char* key : {"WIDTH", "HEIGHT"}) {
            size_t at = out.find(std::string(key) + "=");
            if (at != std::string::npos) g[key] = std::stoi(out.substr(at + std::string(key).size() + 1));
        }
        return g;
    }
    static void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // The game's own clock paces a window, and a busy machine slows it: the test keys off dumps the
    // script writes at given game times instead of guessing wall-clock delays.
    static bool waitForFile(const std::string& path) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(path)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pause(20);
        }
        return true;
    }
    std::string settings() { return readWholeFile(data.file("usersettings.conf")); }

    VirtualScreen screen;
    TempDir work, data;
    pid_t other = 0;
};

TEST_F(DesktopWindowScenarioTest, KeysPlayARunF11GoesFullscreenFocusLossPausesAndTheGameReplaysHeadless) {
    std::string script = writeTextFile(work, "s.txt", "wait 2\ndump " + work.file("started.json") + "\nwait 5\ndump " +
                                                          work.file("a.json") + "\nquit\n");
    pid_t game = startGame({"--run", "1", "--seed", "5", "--data-dir", data.path(), "--script", script, "--record",
                            work.file("r.txt")});
    std::string id = window();
    ASSERT_FALSE(id.empty()) << readWholeFile(work.file("err.txt"));
    runCommand("xdotool windowactivate --sync " + id);
    ASSERT_TRUE(waitForFile(work.file("started.json")));    // the run is under way
    runCommand("xdotool keydown Right");
    pause(300);
    runCommand("xdotool keyup Right");
    auto before = geometry(id);
    runCommand("xdotool key F11");
    pause(700);
    auto full = geometry(id);
    runCommand("xdotool key F11");
    pause(700);
    auto back = geometry(id);
    // Another program takes the focus: the run pauses.
    other = fork();
    if (other == 0) {
        freopen("/dev/null", "w", stderr);
        execlp("xmessage", "xmessage", "-name", "otherprogram", "-title", "otherprogram", "hello", static_cast<char*>(nullptr));
        _exit(127);
    }
    runCommand("timeout 10 xdotool search --sync --onlyvisible --name otherprogram windowactivate 2>/dev/null");
    ASSERT_EQ(waitGame(game), 0) << readWholeFile(work.file("err.txt"));

    EXPECT_EQ(full["WIDTH"], 1024) << "F11 fills the screen";
    EXPECT_EQ(full["HEIGHT"], 768);
    EXPECT_EQ(back, before) << "and F11 again gives the window its size back";
    EXPECT_THAT(settings(), HasSubstr("windowFullscreen = false"));

    rapidjson::Document dump;
    std::string recorded = readWholeFile(work.file("a.json"));
    ASSERT_FALSE(dump.Parse(recorded.c_str()).HasParseError());
    EXPECT_GT(dump["state"]["run"]["barX"].GetDouble(), 621 + 100) << "the right arrow moved the bar";
    EXPECT_LT(dump["time"].GetDouble(), 6.5) << "losing the focus paused the game's time";
    EXPECT_TRUE(dump["state"]["run"]["isStop"].GetBool() || dump["time"].GetDouble() < 6.5);
    std::string replay = readWholeFile(work.file("r.txt"));
    EXPECT_THAT(replay, HasSubstr("\nkey down right\n"));
    EXPECT_THAT(replay, HasSubstr("\nkey down focuslost\n"));

    // Headless, the recording plays to the same dump; recorded again, it is the same recording.
    TempDir again;
    GameRun replayed = runGameBinary({"--headless", "--replay", work.file("r.txt"), "--data-dir", again.path(), "--dump",
                                      work.file("b.json"), "--record", work.file("r2.txt")}, work);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(readWholeFile(work.file("b.json")), recorded);
    EXPECT_EQ(readWholeFile(work.file("r2.txt")), replay);
    EXPECT_EQ(readWholeFile(again.file("UserData.sqlite")), readWholeFile(data.file("UserData.sqlite")));
}

// On the menu Tab and Enter press the first button (the settings pop-up opens) and Escape closes the
// pop-up as its X would; the window's size outlives the program.
TEST_F(DesktopWindowScenarioTest, KeysPressMenuButtonsAndReopeningKeepsTheWindowsSize) {
    // A player past the guidance, with the maker's servers refusing at once: the menu builds 1 s after
    // the 6 s splash.
    std::ofstream(data.file("usersettings.conf")) << MenuScenario::kTutorialDone;
    const std::string config = writeOfflineConfig(work);
    std::string script = writeTextFile(work, "s.txt", "wait 8\ndump " + work.file("ready.json") + "\nwait 2.5\ndump " +
                                                          work.file("m1.json") + "\nwait 3\ndump " + work.file("m2.json") +
                                                          "\nquit\n");
    pid_t game = startGame({"--data-dir", data.path(), "--config", config, "--script", script});
    std::string id = window();
    ASSERT_FALSE(id.empty()) << readWholeFile(work.file("err.txt"));
    runCommand("xdotool windowsize --sync " + id + " 330 560");
    runCommand("xdotool windowactivate --sync " + id);
    ASSERT_TRUE(waitForFile(work.file("ready.json")));      // past the splash: the menu is up
    auto resized = geometry(id);
    runCommand("xdotool key Tab Return");
    ASSERT_TRUE(waitForFile(work.file("m1.json")));
    runCommand("xdotool key Escape");
    ASSERT_EQ(waitGame(game), 0) << readWholeFile(work.file("err.txt"));
    EXPECT_THAT(settings(), HasSubstr("windowWidth = " + std::to_string(resized["WIDTH"])));
    auto menuOpen = [&](const char* dump) {
        rapidjson::Document d;
        d.Parse(readWholeFile(work.file(dump)).c_str());
        if (d.HasParseError() || !d["state"].HasMember("menu")) return std::string("no menu");
        return std::string(d["state"]["menu"]["open"].GetString());
    };
    EXPECT_EQ(menuOpen("m1.json"), "SystemSettingPopUp");
    EXPECT_EQ(menuOpen("m2.json"), "menu");

    script = writeTextFile(work, "s.txt", "wait 2\nquit\n");

    game = startGame({"--data-dir", data.path(), "--config", config, "--script", script});
    id = window();
    ASSERT_FALSE(id.empty());
    pause(500);
    EXPECT_EQ(geometry(id), resized);
    EXPECT_EQ(waitGame(game), 0);
}

// A launch that cannot go on tells the person at the window, not only the log: the message box names
// the file and waits to be read; once dismissed, the program ends with status 1.
TEST_F(DesktopWindowScenarioTest, ADatabaseTheGameCannotWriteStopsTheWindowWithAMessageBox) {
    const std::string quit = writeTextFile(work, "q.txt", "quit\n");
    ASSERT_EQ(runGameBinary({"--headless", "--data-dir", data.path(), "--script", quit}, work).status, 0);
    ReadOnlyFile readOnly(data.file("UserData.sqlite"));
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make the database read-only here";

    pid_t game = startGame({"--data-dir", data.path(), "--script", quit});
    // SDL names the box in UTF-8 only, which xdotool's search does not read; xwininfo does.
    std::string box;
    for (int i = 0; i < 400 && box.empty(); ++i) {
        box = runCommand("xwininfo -name 'kelmdrift cannot start' 2>/dev/null | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
        while (!box.empty() && box.back() == '\n') box.pop_back();
        if (box.empty()) pause(50);
    }
    EXPECT_FALSE(box.empty()) << "no message box; the log:\n" << readWholeFile(work.file("err.txt"));
    if (!box.empty()) runCommand("xdotool windowactivate --sync " + box + " key Return");
    int status = -1;
    for (int i = 0; i < 200 && waitpid(game, &status, WNOHANG) == 0; ++i) pause(50);
    if (waitpid(game, &status, WNOHANG) == 0 && kill(game, SIGKILL) == 0) {
        waitpid(game, &status, 0);
        ADD_FAILURE() << "the game did not end once the message box was dismissed";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_THAT(readWholeFile(work.file("err.txt")), HasSubstr("the file is read-only"));
}

}  // namespace
