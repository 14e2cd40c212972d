#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/MenuScenario.h"

namespace {

// A run at stage 1 driven by keys alone: the bar's place and the run's clock after each step.
struct KeyCase {
    const char* what;
    const char* settings;           // usersettings.conf before the start ("" for none)
    const char* keys;               // script lines after two seconds of play
    float barX;                     // where the bar ends (it starts at 621)
    bool clockStopped;              // the last frames passed no game time
};

class KeyboardScenarioTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardScenarioTest, KeysMoveTheBarAndPauseTheRun) {
    const KeyCase& c = GetParam();
    TempDir work, data;
    if (*c.settings) writeTextFile(data, "usersettings.conf", c.settings);
    std::string script = std::string("wait 2\n") + c.keys + "dump " + work.file("a.json") + "\nframes 3\ndump " +
                         work.file("b.json") + "\nquit\n";
    GameRun r = runGameBinary({"--headless", "--run", "1", "--data-dir", data.path(), "--script",
                               writeTextFile(work, "s.txt", script)}, work);
    ASSERT_EQ(r.status, 0) << r.err;
    rapidjson::Document a, b;
    ASSERT_FALSE(a.Parse(readWholeFile(work.file("a.json")).c_str()).HasParseError());
    ASSERT_FALSE(b.Parse(readWholeFile(work.file("b.json")).c_str()).HasParseError());
    EXPECT_NEAR(b["state"]["run"]["barX"].GetDouble(), c.barX, 0.5) << c.what;
    EXPECT_EQ(a["time"].GetDouble() == b["time"].GetDouble(), c.clockStopped) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardScenarioTest,
    testing::Values(
        KeyCase{"right for 0.2 s at 1800 a second", "", "hold right 0.2\n", 621 + 360, false},
        KeyCase{"left for 0.1 s", "", "hold left 0.1\n", 621 - 180, false},
        KeyCase{"the speed is a setting", "keyMoveSpeed = 900\n", "hold right 0.2\n", 621 + 180, false},
        KeyCase{"the bar stops at the edge", "", "hold right 1\n", 1242, false},
        KeyCase{"Escape pauses", "", "key escape\n", 621, true},
        KeyCase{"Escape again resumes", "", "key escape\nkey escape\n", 621, false},
        KeyCase{"no moving while paused", "", "key escape\nhold left 0.2\n", 621, true},
        // The arrows and Tab in a run move only the bar: Enter then presses nothing, least of all pause.
        KeyCase{"arrows and Tab, then Enter, do not pause", "", "hold right 0.1\nkey up\nkey tab\nkey enter\n",
                621 + 180, false},
        // The pause screen opens with RESUME focused.
        KeyCase{"Escape pauses and Enter resumes", "", "key escape\nkey enter\n", 621, false},
        // There the arrows move the ring (from RESUME, the last, on to the music toggle) and not the bar.
        KeyCase{"on the pause screen the arrows move the ring", "", "key escape\nkey right\nkey enter\nhold right 0.1\n", 621, true},
        KeyCase{"losing the focus pauses", "", "key focuslost\n", 621, true},
        KeyCase{"and losing it again does not resume", "", "key focuslost\nkey focuslost\n", 621, true}));

}  // namespace

namespace {

// Every screen opens with its main button focused, so Enter alone goes from the menu into a run (the
// menu's START, the pop-up's START), pauses and resumes it (RESUME), and leaves its end screen.
TEST(KeyboardScenario, EnterAloneGoesFromTheMenuThroughARunAndBack) {
    MenuScenario game;
    std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/screenshots");
    const std::string shots = SKIRMORA_BUILD_DIR "/screenshots/";
    const GameRun r = game.play("key enter\nwait 1\nscreenshot " + shots + "focus_start_popup.png\nkey enter\nwait 3\ndump " +
                                game.file("run.json") + "\nkey escape\nwait 0.5\nscreenshot " + shots +
                                "focus_pause.png\nkey enter\nwait 40\nscreenshot " + shots + "focus_result.png\nkey enter\nwait 2\ndump " +
                                game.file("menu.json") + "\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    rapidjson::Document run, menu;
    ASSERT_FALSE(run.Parse(readWholeFile(game.file("run.json")).c_str()).HasParseError());
    ASSERT_TRUE(run["state"].HasMember("run")) << "Enter, Enter: a run";
    ASSERT_FALSE(menu.Parse(readWholeFile(game.file("menu.json")).c_str()).HasParseError());
    EXPECT_FALSE(menu["state"].HasMember("run")) << "the run was resumed, ended, and its end screen left";
    ASSERT_TRUE(menu["state"].HasMember("menu"));
    ASSERT_TRUE(menu["state"].HasMember("endScreen"));
}

}  // namespace
