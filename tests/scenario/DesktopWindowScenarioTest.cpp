/*
 * Runs the built game as a child process on a virtual X server, sends it keys through xdotool, and
 * judges it by what it leaves behind: JSON dumps, the settings file, the recording, its log and
 * its exit status. Most tests share a fixture that starts the screen, launches the game and finds
 * its window. The order within a test matters: launch, find the window, activate it, wait for a
 * dump that marks the game's progress, send keys, wait for the exit, then read the files. The
 * fullscreen test stands apart, with a larger screen whose framebuffer file it reads to count lit
 * pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "support/GameProcess.h"
#include "support/MenuScenario.h"
#include "support/ReadOnlyFile.h"
#include "support/VirtualScreen.h"

namespace {

using testing::HasSubstr;

// The real game in a real window under Xvfb and openbox, played with xdotool's keys.
class DesktopWindowScenarioTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
    // so it has to cope with a screen that was not started.
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "openbox", "xmessage", "xwininfo"})
            if (!onPath(tool)) GTEST_SKIP() << tool << " is needed";
        ASSERT_TRUE(screen.start(true)) << "no X server could be started";
        // Set in the test process before any fork, so the game inherits it and needs no sound
        // device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The guard matters: kill with 0 would signal the test's whole process group, and with -1,
        // a failed fork, every process it may signal.
        if (other > 0) { kill(other, SIGTERM); waitpid(other, nullptr, 0); }
        screen.stop();
    }

    // Forks and executes the game, returning its pid at once; the caller has to reap it. The log
    // goes to err.txt, which is truncated at each launch, so after a relaunch it holds the latest
    // run alone.
    pid_t startGame(std::vector<std::string> args) {
        args.insert(args.begin(), SKIRMORA_BINARY);
        pid_t pid = fork();
        if (pid == 0) {
            freopen(work.file("err.txt").c_str(), "w", stderr);
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv;
            // The pointers refer into args, which the child keeps unchanged until execv replaces
            // the process; execv needs the closing null.
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached when execv fails. _exit skips the test process's exit handlers and buffered
            // output, which the child has copies of.
            _exit(127);
        }
        return pid;
    }
    // Blocks until the game ends, so it suits launches whose script quits. A game killed by a
    // signal gives -1, which no expected exit status matches.
    int waitGame(pid_t pid) {
        int status = -1;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Waits up to 10 s for a visible window with exactly this title and returns its id, or an
    // empty string. The trailing newline has to go because the id is pasted into the middle of
    // later shell commands.
    std::string window() {
        std::string id = runCommand("timeout 10 xdotool search --sync --onlyvisible --name '^Skirmora$' 2>/dev/null | head -1");
        while (!id.empty() && id.back() == '\n') id.pop_back();
        return id;
    }
    // Picks the numbers out of lines such as "WIDTH=1024": the value starts one past the key's
    // length, and stoi stops at the line's end. A key that is not found stays out of the map.
    std::map<std::string, int> geometry(const std::string& id) {
        std::map<std::string, int> g;
        std::string out = runCommand("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
        for (const char* key : {"WIDTH", "HEIGHT", "X", "Y"}) {
            size_t at = out.find(std::string(key) + "=");
            if (at != std::string::npos) g[key] = std::stoi(out.substr(at + std::string(key).size() + 1));
        }
        return g;
    }
    static void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // The game's own clock paces a window, and a busy machine slows it: the test keys off dumps the
    // script writes at given game times instead of guessing wall-clock delays.
    static bool waitForFile(const std::string& path) {
        // Waits on existence alone, up to 60 s; the tests read a dump's contents after the game
        // has exited. The steady clock keeps the limit right if the system time is changed.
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

// Plays one recorded run with real keys, then feeds the recording to a headless game and expects
// identical files.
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
    // Taken after the key is released and before the first F11, as the reference for the size and
    // place to return to.
    auto before = geometry(id);
    runCommand("xdotool key F11");
    pause(700);
    auto full = geometry(id);
    runCommand("xdotool key F11");
    pause(700);
    auto back = geometry(id);
    // Another program takes the focus: the run pauses.
    other = fork();
    // Runs in its own process because xmessage stays open until it is dismissed; TearDown ends it
    // through the pid in other.
    if (other == 0) {
        freopen("/dev/null", "w", stderr);
        execlp("xmessage", "xmessage", "-name", "otherprogram", "-title", "otherprogram", "hello", static_cast<char*>(nullptr));
        _exit(127);
    }
    runCommand("timeout 10 xdotool search --sync --onlyvisible --name otherprogram windowactivate 2>/dev/null");
    ASSERT_EQ(waitGame(game), 0) << readWholeFile(work.file("err.txt"));

    EXPECT_EQ(full["WIDTH"], 1024) << "F11 fills the screen";
    EXPECT_EQ(full["HEIGHT"], 768);
    // The maps hold X and Y as well, so the window must also come back to its old place.
    EXPECT_EQ(back, before) << "and F11 again gives the window its size back";
    EXPECT_THAT(settings(), HasSubstr("windowFullscreen = false"));

    rapidjson::Document dump;
    std::string recorded = readWholeFile(work.file("a.json"));
    ASSERT_FALSE(dump.Parse(recorded.c_str()).HasParseError());
    // 621 is half the field's width of 1242 design units, so the bar must end up more than 100
    // units right of the middle.
    EXPECT_GT(dump["state"]["run"]["barX"].GetDouble(), 621 + 100) << "the right arrow moved the bar";
    // The script's waits before this dump add up to 7 s, so a time below 6.5 means the game's time
    // stood still for at least half a second.
    EXPECT_LT(dump["time"].GetDouble(), 6.5) << "losing the focus paused the game's time";
    EXPECT_TRUE(dump["state"]["run"]["isStop"].GetBool() || dump["time"].GetDouble() < 6.5);
    std::string replay = readWholeFile(work.file("r.txt"));
    EXPECT_THAT(replay, HasSubstr("\nkey down right\n"));
    EXPECT_THAT(replay, HasSubstr("\nkey down focuslost\n"));

    // Headless, the recording plays to the same dump; recorded again, it is the same recording.
    TempDir again;
    // A fresh data directory gives the replay the same empty start as the recorded run, so that
    // even the databases can be compared byte for byte.
    GameRun replayed = runGameBinary({"--headless", "--replay", work.file("r.txt"), "--data-dir", again.path(), "--dump",
                                      work.file("b.json"), "--record", work.file("r2.txt")}, work);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(readWholeFile(work.file("b.json")), recorded);
    EXPECT_EQ(readWholeFile(work.file("r2.txt")), replay);
    EXPECT_EQ(readWholeFile(again.file("UserData.sqlite")), readWholeFile(data.file("UserData.sqlite")));
}

// The menu opens with START focused: Enter presses it (the stage pop-up opens) and Escape closes the
// pop-up as its X would; the window's size outlives the program.
TEST_F(DesktopWindowScenarioTest, KeysPressMenuButtonsAndReopeningKeepsTheWindowsSize) {
    // A player past the guidance, with the maker's servers refusing at once: the menu builds 1 s after
    // the 6 s splash.
    std::ofstream(data.file("usersettings.conf")) << MenuScenario::kTutorialDone;
    const std::string config = writeOfflineConfig(work);
    // The waits leave room for each key: the menu is up at about 7 s, ready.json comes at 8 s,
    // Return must arrive before m1.json at 10.5 s, and Escape before m2.json at 13.5 s.
    std::string script = writeTextFile(work, "s.txt", "wait 8\ndump " + work.file("ready.json") + "\nwait 2.5\ndump " +
                                                          work.file("m1.json") + "\nwait 3\ndump " + work.file("m2.json") +
                                                          "\nquit\n");
    pid_t game = startGame({"--data-dir", data.path(), "--config", config, "--script", script});
    std::string id = window();
    ASSERT_FALSE(id.empty()) << readWholeFile(work.file("err.txt"));
    runCommand("xdotool windowsize --sync " + id + " 330 560");
    runCommand("xdotool windowactivate --sync " + id);
    ASSERT_TRUE(waitForFile(work.file("ready.json")));      // past the splash: the menu is up
    // The later checks compare with the size the window really has, which the window manager may
    // have made different from the one asked for.
    auto resized = geometry(id);
    runCommand("xdotool key Return");
    ASSERT_TRUE(waitForFile(work.file("m1.json")));
    runCommand("xdotool key Escape");
    ASSERT_EQ(waitGame(game), 0) << readWholeFile(work.file("err.txt"));
    EXPECT_THAT(settings(), HasSubstr("windowWidth = " + std::to_string(resized["WIDTH"])));
    // Gives "no menu" for a dump that does not parse or has no menu state, so the comparison fails
    // with readable text where reading a missing member would trip rapidjson's assertion.
    auto menuOpen = [&](const char* dump) {
        rapidjson::Document d;
        d.Parse(readWholeFile(work.file(dump)).c_str());
        if (d.HasParseError() || !d["state"].HasMember("menu")) return std::string("no menu");
        return std::string(d["state"]["menu"]["open"].GetString());
    };
    EXPECT_EQ(menuOpen("m1.json"), "StartPopUp");
    EXPECT_EQ(menuOpen("m2.json"), "menu");

    script = writeTextFile(work, "s.txt", "wait 2\nquit\n");

    // The same data directory as before: the stored size is what the new window should open with.
    game = startGame({"--data-dir", data.path(), "--config", config, "--script", script});
    id = window();
    ASSERT_FALSE(id.empty());
    pause(500);
    auto reopened = geometry(id);
    EXPECT_EQ(reopened["WIDTH"], resized["WIDTH"]);
    EXPECT_EQ(reopened["HEIGHT"], resized["HEIGHT"]);
    EXPECT_EQ(waitGame(game), 0);
}

// A launch that cannot go on tells the person at the window, not only the log: the message box names
// the file and waits to be read; once dismissed, the program ends with status 1.
TEST_F(DesktopWindowScenarioTest, ADatabaseTheGameCannotWriteStopsTheWindowWithAMessageBox) {
    const std::string quit = writeTextFile(work, "q.txt", "quit\n");
    // Creates the database, which must exist before it can be made read-only. Its status 0 also
    // shows that this setup starts normally, so the later status 1 comes from the lost write
    // access.
    ASSERT_EQ(runGameBinary({"--headless", "--data-dir", data.path(), "--script", quit}, work).status, 0);
    ReadOnlyFile readOnly(data.file("UserData.sqlite"));
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make the database read-only here";

    pid_t game = startGame({"--data-dir", data.path(), "--script", quit});
    // SDL names the box in UTF-8 only, which xdotool's search does not read; xwininfo does.
    std::string box;
    // Up to 400 tries with 50 ms between them, about 20 s plus the time the commands take. sed
    // prints just the hexadecimal id, and nothing while the box is absent.
    for (int i = 0; i < 400 && box.empty(); ++i) {
        box = runCommand("xwininfo -name 'Skirmora cannot start' 2>/dev/null | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
        while (!box.empty() && box.back() == '\n') box.pop_back();
        if (box.empty()) pause(50);
    }
    EXPECT_FALSE(box.empty()) << "no message box; the log:\n" << readWholeFile(work.file("err.txt"));
    if (!box.empty()) runCommand("xdotool windowactivate --sync " + box + " key Return");
    int status = -1;
    // Polls for about 10 s, since a blocking wait would hang the test if the box stayed open.
    for (int i = 0; i < 200 && waitpid(game, &status, WNOHANG) == 0; ++i) pause(50);
    // If the loop already reaped the game, waitpid now returns -1 and leaves status as it was. A
    // return of 0 means it is still running, so it is killed and reaped here.
    if (waitpid(game, &status, WNOHANG) == 0 && kill(game, SIGKILL) == 0) {
        waitpid(game, &status, 0);
        ADD_FAILURE() << "the game did not end once the message box was dismissed";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_THAT(readWholeFile(work.file("err.txt")), HasSubstr("the file is read-only"));
}

// The window is titled with the product's name and carries the game's icon at 256 pixels, sharp in a
// task bar.
TEST_F(DesktopWindowScenarioTest, TheWindowIsNamedSkirmoraWithALargeIcon) {
    if (!onPath("xprop")) GTEST_SKIP() << "xprop is needed";
    std::ofstream(data.file("usersettings.conf")) << MenuScenario::kTutorialDone;
    pid_t game = startGame({"--data-dir", data.path(), "--run", "1", "--script", writeTextFile(work, "s.txt", "wait 2\nquit\n")});
    const std::string id = window();
    ASSERT_FALSE(id.empty()) << "no window titled Skirmora: " << readWholeFile(work.file("err.txt"));
    // The property begins with the icon's width and height as 32-bit values; -len 8 fetches those
    // two and leaves the pixels out.
    const std::string icon = runCommand("xprop -id " + id + " -len 8 _NET_WM_ICON 2>/dev/null");
    EXPECT_THAT(icon, HasSubstr("Icon (256 x 256)"));
    EXPECT_EQ(waitGame(game), 0);
}

// Under a window manager that frames the window, each relaunch opens where the window was (to a
// pixel), three times over: the place kept is not shifted by the frame.
TEST_F(DesktopWindowScenarioTest, ARelaunchOpensWhereTheWindowWas) {
    std::ofstream(data.file("usersettings.conf")) << MenuScenario::kTutorialDone;
    const std::string script = writeTextFile(work, "s.txt", "wait 1.5\nquit\n");
    std::vector<std::map<std::string, int>> places;
    // The first launch is moved to a known place and the next three must reopen there. If the
    // frame added 20 pixels each time, Y would run 90, 110, 130, 150 and both sets of checks would
    // fail.
    for (int launch = 0; launch < 4; ++launch) {
        pid_t game = startGame({"--data-dir", data.path(), "--run", "1", "--script", script});
        std::string id = window();
        ASSERT_FALSE(id.empty()) << readWholeFile(work.file("err.txt"));
        pause(400);
        if (launch == 0) runCommand("xdotool windowmove --sync " + id + " 140 90");
        pause(200);
        places.push_back(geometry(id));
        ASSERT_EQ(waitGame(game), 0) << readWholeFile(work.file("err.txt"));
    }
    for (int launch = 2; launch < 4; ++launch) {
        EXPECT_NEAR(places[launch]["X"], places[1]["X"], 1) << "launch " << launch;
        EXPECT_NEAR(places[launch]["Y"], places[1]["Y"], 1) << "launch " << launch;
    }
    EXPECT_NEAR(places[1]["X"], places[0]["X"], 1) << "where the first launch was moved to";
    EXPECT_NEAR(places[1]["Y"], places[0]["Y"], 1);
}

}  // namespace

namespace {

// The screen of an Xvfb started with -fbdir, read from its XWD file: the pixels as RGBA.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Rows lie one after another, 4 bytes per pixel: on a 1920 wide screen (1, 2) is at byte (2 *
    // 1920 + 1) * 4 = 15364. The caller keeps x and y inside the picture.
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Returns false for a file that is too short, has no pixels or does not use 32 bits per pixel; out
// is untouched until those checks have passed.
bool readXwd(const std::string& path, ScreenPixels& out) {
    const std::string file = readWholeFile(path);
    // XWD header fields are 32-bit words with the high byte first, whatever byte order the pixels
    // use.
    auto word = [&](size_t i) {
        const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + i * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    // The fixed header has 25 words, 100 bytes; the highest one read below is word 19, which ends
    // at byte 80.
    if (file.size() < 100) return false;
    const uint32_t headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7);
    const uint32_t bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
    if (bitsPerPixel != 32 || width == 0 || height == 0) return false;
    // The header size includes the window name that follows the fixed fields, and the colour map
    // comes next with 12 bytes per entry, so the pixels have no constant offset.
    const size_t pixels = headerSize + size_t(colours) * 12;
    if (file.size() < pixels + size_t(bytesPerLine) * height) return false;
    out.width = int(width);
    out.height = int(height);
    out.rgba.resize(size_t(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Rows are stepped by bytesPerLine, not by width * 4, because a row may be padded.
            const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + pixels + size_t(y) * bytesPerLine + x * 4;
            // Both orders give a value with red in bits 16 to 23, green in 8 to 15 and blue in 0
            // to 7. With the low byte first, the bytes 30 20 10 00 (hex) become 0x00102030: red
            // 10, green 20, blue 30.
            const uint32_t v = byteOrder == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24))
                                              : ((uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
            uint8_t* o = &out.rgba[(size_t(y) * width + x) * 4];
            o[0] = uint8_t(v >> 16);
            o[1] = uint8_t(v >> 8);
            o[2] = uint8_t(v);
            // The fourth byte of a screen pixel is padding, so the alpha is set to opaque for the
            // PNG.
            o[3] = 255;
        }
    return true;
}

// Fullscreen on a 1920 × 1080 screen the field is a tall strip in the middle; with the bar pushed to
// the field's right edge (half of it past the edge) nothing shows in the black bands on either side.
TEST(DesktopFullscreenScenarioTest, NothingIsDrawnInTheBandsBesideTheField) {
    for (const char* tool : {"Xvfb", "xdotool", "openbox"})
        if (!onPath(tool)) GTEST_SKIP() << tool << " is needed";
    TempDir work, data, fb;
    VirtualScreen screen;
    ASSERT_TRUE(screen.start(true, "1920x1080x24", fb.path())) << "no X server could be started";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ofstream(data.file("usersettings.conf")) << MenuScenario::kTutorialDone << "windowFullscreen = true\n";
    const std::string marker = work.file("edge.json");
    // The bar is pushed for a second before the dump; the 5 s after it keep the game on screen
    // while the framebuffer is read.
    const std::string script = writeTextFile(work, "s.txt", "wait 2\nhold right 1\ndump " + marker + "\nwait 5\nquit\n");
    const pid_t game = fork();
    if (game == 0) {
        freopen("/dev/null", "w", stderr);
        freopen("/dev/null", "w", stdout);
        execl(SKIRMORA_BINARY, SKIRMORA_BINARY, "--run", "1", "--data-dir", data.path().c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Checked before the pid is used, since kill with -1 would reach far more than the game.
    ASSERT_GT(game, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));   // a few frames presented
    ScreenPixels shown;
    // Read while the game is still running, as its picture goes with its window. The result is
    // asserted after the game has been killed and reaped, so a failure leaves no process behind.
    const bool read = readXwd(fb.file("Xvfb_screen0"), shown);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(std::filesystem::exists(marker)) << "the run never reached the edge";
    ASSERT_TRUE(read) << "the screen could not be read";
    ASSERT_EQ(shown.width, 1920);
    std::vector<uint8_t> png;
    std::string error;
    std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/screenshots");
    // The picture is kept for people to look at; a failed encoding does not fail the test.
    if (eng::encodePng(shown.width, shown.height, shown.rgba.data(), shown.width * 4, png, error))
        std::ofstream(SKIRMORA_BUILD_DIR "/screenshots/fullscreen_1920x1080_bar_at_edge.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The field: 2208 design units tall in 1080 pixels, so 1242 wide in 607.5, centred.
    const int fieldLeft = int((1920 - 1242.0 * 1080 / 2208) / 2), fieldRight = 1920 - fieldLeft;
    // fieldLeft is 656.25 cut to 656 and fieldRight is 1264. Columns 0 to 654 and 1265 to 1919
    // count as bands, 655 on each side, which leaves the field's blended edge columns out.
    int lit = 0, litInField = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const uint8_t* p = shown.at(x, y);
            // Values under 8 still count as black, so slight rounding in the output is not taken
            // for drawing.
            const bool dark = p[0] < 8 && p[1] < 8 && p[2] < 8;
            if (x < fieldLeft - 1 || x > fieldRight) lit += !dark;
            else litInField += !dark;
        }
    EXPECT_EQ(lit, 0) << "pixels drawn in the bands";
    // Keeps a wholly black screen from passing: the field covers about 650,000 pixels, and some 15
    // % of them must be lit.
    EXPECT_GT(litInField, 100000) << "the field itself is drawn";
}

}  // namespace
