/*
 * Launches the game program as a child process with short scripts and judges it from outside: by
 * exit status, output streams and the JSON it dumps. The fixture's run() writes the script in one
 * temporary directory and points the game's data at another, so a test starts with no saved player
 * data. Tests that need other arguments, another environment or a copied program call
 * runGameBinary directly. The statuses expected are 0 for success, 2 for a bad command line or
 * script, and 1 for a failure met while setting up or playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;

class ShellScenarioTest : public ::testing::Test {
protected:
    // The script is stored as s.txt, a name the expected messages of the BadRun rows rely on. The
    // extra arguments go last and in order, so a flag and its value stay side by side.
    GameRun run(const std::string& script, std::vector<std::string> extra = {}) {
        std::string path = writeTextFile(work, "s.txt", script);
        std::vector<std::string> args = {"--headless", "--data-dir", data.path(), "--script", path};
        args.insert(args.end(), extra.begin(), extra.end());
        return runGameBinary(args, work);
    }
    // googletest builds a new fixture for each test, so both directories are new each time.
    // Scripts and dumps go to work, which keeps data empty until the game fills it.
    TempDir work, data;
};

TEST_F(ShellScenarioTest, DumpWritesTheNodeTreeAndThePlayerData) {
    std::string dump = work.file("out.json");
    GameRun r = run("frames 10\ndump " + dump + "\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Standard output carries the database's notices and nothing else.
    std::istringstream out(r.out);
    std::string line;
    int lines = 0;
    while (std::getline(out, line)) {
        ++lines;
        EXPECT_TRUE(line == "Opened database successfully" || line == "sql successfully") << line;
    }
    // Without this check, empty output would pass, since the loop above would have nothing to
    // test.
    EXPECT_GT(lines, 0);
    EXPECT_THAT(assetProblems(r.err), testing::IsEmpty());

    rapidjson::Document doc;
    std::string text = readWholeFile(dump);
    // Fatal, because the lookups below need a parsed object; rapidjson's operator[] asserts on
    // anything else.
    ASSERT_FALSE(doc.Parse(text.c_str()).HasParseError()) << text;
    EXPECT_EQ(doc["frame"].GetInt(), 10);
    EXPECT_STREQ(doc["scene"]["class"].GetString(), "Scene");
    EXPECT_TRUE(doc["scene"]["children"].IsArray());
    // The data directory was empty, so this launch is the first one counted.
    EXPECT_EQ(doc["state"]["system"]["runCnt"].GetInt(), 1);
    // No seed is given, so the theme differs between runs and only its range can be checked.
    int theme = doc["state"]["gameData"]["bgThemeNum"].GetInt();
    EXPECT_GE(theme, 1);
    EXPECT_LE(theme, 5);
}

TEST_F(ShellScenarioTest, TheSameSeedGivesTheSameTheme) {
    std::string dump = work.file("out.json");
    // Returns the theme for one seed, or -1 if the dump does not parse. Each call gets its own
    // data directory, so the seed is the only thing that changes between launches. The script has
    // no quit: status 0 shows that running out of commands also ends the game. The check is EXPECT
    // because ASSERT needs a function returning void.
    auto themeFor = [&](const char* seed) {
        TempDir fresh;
        std::string path = writeTextFile(work, "s.txt", "dump " + dump + "\n");
        GameRun r = runGameBinary({"--headless", "--seed", seed, "--data-dir", fresh.path(), "--script", path}, work);
        EXPECT_EQ(r.status, 0) << r.err;
        rapidjson::Document doc;
        doc.Parse(readWholeFile(dump).c_str());
        return doc.HasParseError() ? -1 : doc["state"]["gameData"]["bgThemeNum"].GetInt();
    };
    int first = themeFor("7");
    EXPECT_EQ(themeFor("7"), first);
    bool anyDiffers = false;
    // Two seeds may share a theme, as there are only five, so one difference among the six is
    // enough. The |= does not short-circuit: all six launches run and have their status checked.
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) anyDiffers |= themeFor(seed) != first;
    EXPECT_TRUE(anyDiffers);
}

// One refused launch: the script, the arguments added to it, the exit status and a part of the
// error text.
struct BadRun {
    const char* script;
    std::vector<std::string> extra;
    int status;
    const char* message;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the fixture's.
class BadRunTest : public ShellScenarioTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadRunTest, StopsWithAClearMessageAndNonZeroStatus) {
    GameRun r = run(GetParam().script, GetParam().extra);
    EXPECT_EQ(r.status, GetParam().status);
    // Only a part is matched, as the script's directory, which changes from run to run, comes
    // before "s.txt" in the message.
    EXPECT_THAT(r.err, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRunTest,
    ::testing::Values(BadRun{"frames 2\njump 3\n", {}, 2, "s.txt line 2: unknown command \"jump\""},
                      BadRun{"frames 1\npress no-such-button.png\n", {}, 1, "s.txt line 2: press: no visible, enabled button"},
                      BadRun{"dump /no/such/dir/x.json\n", {}, 1, "line 1: cannot write dump file \"/no/such/dir/x.json\""},
                      BadRun{"quit\n", {"--seed", "-4"}, 2, "--seed: \"-4\" is not a whole number"},
                      BadRun{"quit\n", {"--step", "0"}, 2, "--step: \"0\" is not a number of seconds"},
                      // A float 0, a step that would never reach the end of a wait.
                      BadRun{"quit\n", {"--step", "1e-46"}, 2, "--step: \"1e-46\" is not a number of seconds from 0.0001"},
                      BadRun{"wait 1e17\n", {}, 2, "s.txt line 1: wait takes at most 1000000 seconds"},
                      BadRun{"quit\n", {"--assets", "/no/such/assets"}, 1,
                             "--assets: \"/no/such/assets/\" is not a directory of assets"},
                      BadRun{"quit\n", {"--frobnicate"}, 2, "unknown argument \"--frobnicate\""},
                      BadRun{"quit\n", {"--run", "5002"}, 2, "--run: \"5002\" is not a stage from 1 to 5001"}));

// Launches that would run for ever, unseen: headless with nothing to end it, or a window with no
// display (SDL would fall back to a driver that draws nowhere).
TEST_F(ShellScenarioTest, LaunchesThatWouldRunUnseenForEverAreRefused) {
    GameRun headless = runGameBinary({"--headless", "--data-dir", data.path()}, work);
    EXPECT_EQ(headless.status, 2);
    EXPECT_THAT(headless.err, HasSubstr("--headless needs --script FILE"));
    EXPECT_THAT(headless.err, HasSubstr("usage: skirmora"));

    // With a valid script in place, the missing display is the only reason left to refuse the
    // launch.
    const std::string quit = writeTextFile(work, "q.txt", "quit\n");
    GameRun window = runGameBinary({"--data-dir", data.path(), "--script", quit}, work,
                                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(window.status, 1);
    EXPECT_THAT(window.err, HasSubstr("cannot open a window: no display"));
    EXPECT_THAT(window.err, HasSubstr("(try --headless)"));
}

// A copy of the program elsewhere finds no assets or settings of its own; it says so instead of
// quietly playing with the build tree's. Given them, it names the ones it uses.
TEST_F(ShellScenarioTest, ACopiedProgramUsesOnlyFilesFoundFromItsOwnPlace) {
    TempDir elsewhere;
    const std::string copy = elsewhere.file("skirmora");
    std::filesystem::copy_file(SKIRMORA_BINARY, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    const std::string quit = writeTextFile(work, "q.txt", "quit\n");
    // The last argument selects the copy as the program to run; the empty list before it names no
    // environment variables.
    GameRun alone = runGameBinary({"--headless", "--data-dir", data.path(), "--script", quit}, work, {}, copy);
    EXPECT_EQ(alone.status, 1);
    EXPECT_THAT(alone.err, HasSubstr("\"" + elsewhere.file("assets") + "/\" is not a directory of assets"));

    const std::string build = std::filesystem::path(SKIRMORA_BINARY).parent_path().string();
    // This launch must come before the settings file is copied below. It shows that --config does
    // not replace the settings file expected beside the program.
    GameRun given = runGameBinary({"--headless", "--data-dir", data.path(), "--script", quit, "--assets",
                                   build + "/assets", "--config", build + "/skirmora.conf"},
                                  work, {}, copy);
    EXPECT_EQ(given.status, 1) << "the shipped settings file beside the copy is still missing";
    EXPECT_THAT(given.err, HasSubstr("assets from " + build + "/assets/"));
    EXPECT_THAT(given.err, HasSubstr("cannot read settings file " + elsewhere.file("skirmora.conf")));

    // Now the file is beside the copy, and the launch succeeds without --config.
    std::filesystem::copy_file(build + "/skirmora.conf", elsewhere.file("skirmora.conf"));
    GameRun beside = runGameBinary({"--headless", "--data-dir", data.path(), "--script", quit, "--assets",
                                    build + "/assets"},
                                   work, {}, copy);
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_THAT(beside.err, HasSubstr("settings from " + elsewhere.file("skirmora.conf")));
}

TEST_F(ShellScenarioTest, AFifoAsScriptIsRefusedWithoutWaitingForAWriter) {
    const std::string fifo = work.file("script.fifo");
    // Opening a FIFO to read blocks until someone opens it to write, which nobody does here. Mode
    // 0600 lets the owner read it, so the refusal comes from the file's type and not from its
    // permissions.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    GameRun r = runGameBinary({"--headless", "--data-dir", data.path(), "--script", fifo}, work);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("script: cannot read \"" + fifo + "\": not a regular file"));
}

TEST_F(ShellScenarioTest, AMissingScriptIsNamed) {
    GameRun r = runGameBinary({"--headless", "--data-dir", data.path(), "--script", work.file("none.txt")}, work);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("cannot read script"));
    EXPECT_THAT(r.err, HasSubstr("none.txt"));
}

}  // namespace
