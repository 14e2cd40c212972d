#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "support/GameProcess.h"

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
        KeyCase{"losing the focus pauses", "", "key focuslost\n", 621, true},
        KeyCase{"and losing it again does not resume", "", "key focuslost\nkey focuslost\n", 621, true}));

}  // namespace
