/*
 * Runs the headless game binary as a separate process, records its games to text replays, and
 * checks that playing them back gives the same dump, database and replay text byte for byte. The
 * fixture supplies the two steps, a recording run and a playback run, which share one work
 * directory, so a recording must succeed before its replay can be played. Other tests edit the
 * recorded text between the two steps, either to damage it and expect a refusal or to inject input
 * at a chosen frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;

class ReplayScenarioTest : public ::testing::Test {
protected:
    // Plays `script` headless in a fresh data directory, recording it; the dump is `dump` in work.
    GameRun record(const std::string& script, const std::string& replay, const std::string& dump) {
        // The dump and quit lines are appended directly, so `script` must end with a newline. The
        // dump comes after all scripted input and therefore shows the final state.
        std::string path = writeTextFile(work, "s.txt", script + "dump " + work.file(dump) + "\nquit\n");
        return runGameBinary({"--headless", "--seed", "31", "--data-dir", data.path(), "--script", path, "--record",
                              work.file(replay)}, work);
    }
    // Without --data-dir in `extra`, neither directory of the fixture is named to the game.
    GameRun replay(const std::string& replay, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--replay", work.file(replay)};
        args.insert(args.end(), extra.begin(), extra.end());
        return runGameBinary(args, work);
    }
    // Both live for one test. Every record() call in a test plays on the same `data`, so a second
    // recording starts from what the first one left, while s.txt in `work` is overwritten each
    // time.
    TempDir work, data;
};

// The player's data at the start goes into the replay, so a game played on top of earlier games
// replays in an empty directory to the same frames, the same dump and the same database.
TEST_F(ReplayScenarioTest, ARecordedGameReplaysToTheSameDumpAndAReplayOfItIsTheSameReplay) {
    ASSERT_EQ(record("frames 20\n", "first.txt", "first.json").status, 0);      // earlier player data
    // The script mixes taps, keys, a held key and a drag, so that the replay has to carry key and
    // touch lines, which are checked below.
    GameRun recorded = record("frames 10\ntap 600 1100\nkey tab\nkey enter\nhold right 0.4\nkey escape\nframes 3\n"
                              "key escape\ndrag 100 200 900 1200 0.3\nframes 5\n", "r.txt", "a.json");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    std::string text = readWholeFile(work.file("r.txt"));
    EXPECT_THAT(text, HasSubstr("file UserData.sqlite "));
    EXPECT_THAT(text, testing::Not(HasSubstr("file UserData.sqlite absent"))) << "the database of the earlier game";
    EXPECT_THAT(text, HasSubstr("\nkey down right\n"));
    EXPECT_THAT(text, HasSubstr("\ntouch moved "));

    TempDir again;
    GameRun replayed = replay("r.txt", {"--data-dir", again.path(), "--dump", work.file("b.json"), "--record", work.file("r2.txt")});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(readWholeFile(work.file("b.json")), readWholeFile(work.file("a.json")));
    EXPECT_EQ(readWholeFile(again.file("UserData.sqlite")), readWholeFile(data.file("UserData.sqlite")));
    EXPECT_EQ(readWholeFile(work.file("r2.txt")), text) << "a replay of a replay is the same replay";

    // Without --data-dir it plays in a directory of its own, removed afterwards.
    GameRun own = replay("r2.txt", {"--dump", work.file("c.json")});
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(readWholeFile(work.file("c.json")), readWholeFile(work.file("a.json")));
}

// `damage` turns the text of a good replay into a bad one, `message` is a part of the error output
// it must cause, and `what` only labels failures.
struct BadReplay {
    const char* what;
    std::function<std::string(std::string)> damage;
    const char* message;
};

class BadReplayRunTest : public ReplayScenarioTest, public testing::WithParamInterface<BadReplay> {};

TEST_P(BadReplayRunTest, IsRefusedWithStatusTwoAndTouchesNoData) {
    // The tab key is needed by the corrupted-key case, which looks for "key down tab" in the
    // recorded text.
    ASSERT_EQ(record("frames 3\nkey tab\n", "r.txt", "a.json").status, 0);
    writeTextFile(work, "bad.txt", GetParam().damage(readWholeFile(work.file("r.txt"))));
    TempDir fresh;
    GameRun r = replay("bad.txt", {"--data-dir", fresh.path()});
    EXPECT_EQ(r.status, 2) << GetParam().what;
    EXPECT_THAT(r.err, HasSubstr(GetParam().message)) << GetParam().what;
    EXPECT_TRUE(std::filesystem::is_empty(fresh.path())) << "nothing is written for a refused replay";
}

// Text without `from` comes back unchanged. In the damage cases the replay would then still be
// good and the expected status 2 would not come, so an outdated pattern shows up as a failing
// test.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The first two cases differ in where the text stops: one drops the last "frame" line whole and
// ends after a complete line, the other keeps eight characters of it and ends inside the line. The
// version case spells out the current version in both its pattern and its message, so both must
// change when the game's version does.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadReplayRunTest,
    testing::Values(
        BadReplay{"cut short", [](std::string t) { return t.substr(0, t.rfind("frame")); },
                  "ends before its \"end\" line: the file is cut short"},
        BadReplay{"cut mid-line", [](std::string t) { return t.substr(0, t.rfind("frame") + 8); }, "the line is cut short"},
        BadReplay{"a corrupted key", [](std::string t) { return replaceFirst(t, "key down tab", "kee down tab"); },
                  "unknown line \"kee\""},
        BadReplay{"another version", [](std::string t) { return replaceFirst(t, "version 0.1.0", "version 0.0.9"); },
                  "bad.txt line 2: recorded by skirmora 0.0.9; this is skirmora 0.1.0, and a replay plays back only in the version that recorded it"},
        BadReplay{"another game", [](std::string t) { return replaceFirst(t, "skirmora replay 1", "othergame replay 1"); },
                  "bad.txt line 1: a replay of \"othergame\", not of skirmora"},
        BadReplay{"a file not the game's", [](std::string t) { return replaceFirst(t, "file usersettings.conf", "file .profile"); },
                  "the replay carries \".profile\", which is not one of skirmora's files"},
        BadReplay{"an unknown option", [](std::string t) { return replaceFirst(t, "file UserData", "option --evil 1\nfile UserData"); },
                  "recorded with --evil, which skirmora does not know"}));

TEST_F(ReplayScenarioTest, AReplayNeverOverwritesADirectoryThatHoldsData) {
    ASSERT_EQ(record("frames 3\n", "r.txt", "a.json").status, 0);
    // Read after the recording, so it is the state the refused replay must leave alone.
    std::string before = readWholeFile(data.file("UserData.sqlite"));
    GameRun r = replay("r.txt", {"--data-dir", data.path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("--replay needs an empty data directory"));
    EXPECT_EQ(readWholeFile(data.file("UserData.sqlite")), before);
}

// `line` put into the replay's text just before its `n`-th frame line (from 1), so it belongs to that frame.
std::string intoFrame(std::string text, int n, const std::string& line) {
    size_t at = 0;
    // Each hit is moved past its newline, so the next search finds the following frame line and
    // the insertion lands at a line start. In "a\nframe 1\nframe 2\n" with n = 2, the hits are at
    // 1 and 9, and the line goes in at 10. With fewer than n frame lines the text is returned
    // unchanged.
    for (int seen = 0; seen < n; ++seen) {
        at = text.find("\nframe ", at);
        if (at == std::string::npos) return text;
        ++at;
    }
    return text.insert(at, line + "\n");
}

// Gives -1 when the dump does not parse or holds no run. Less the centre of 621 that is -622,
// which fails the caller's check that the bar moved right.
double barAtTheEnd(const std::string& dumpPath) {
    rapidjson::Document dump;
    dump.Parse(readWholeFile(dumpPath).c_str());
    if (dump.HasParseError() || !dump["state"].HasMember("run")) return -1;
    return dump["state"]["run"]["barX"].GetDouble();
}

// The stick's value travels with its sign: twelve frames of the stick half right move the bar right
// by half as far as twelve frames of the right key. A changed calendar second plays back too, and a
// replay of the edited replay is that replay again.
TEST_F(ReplayScenarioTest, TheSticksSignAndTheCalendarPlayBackAsRecorded) {
    std::string script = writeTextFile(work, "s.txt", "frames 120\nquit\n");
    GameRun recorded = runGameBinary({"--headless", "--seed", "31", "--run", "1", "--data-dir", data.path(), "--script",
                                      script, "--record", work.file("base.txt")}, work);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string base = readWholeFile(work.file("base.txt"));
    const size_t clockAt = base.find("\nclock ");
    ASSERT_NE(clockAt, std::string::npos);
    // Skips the seven characters of "\nclock "; stoll stops at the end of the number.
    const long long start = std::stoll(base.substr(clockAt + 7));

    // The run plays from frame 61 on: the bar moves in frames 80 to 91.
    const std::string stick =
        intoFrame(intoFrame(intoFrame(base, 100, "clock " + std::to_string(start + 3600)), 92, "axis 0"), 80, "axis 0.5");
    // Down goes before frame 80 and up before frame 92, so the key is held for the twelve frames
    // 80 to 91. Inserted lines are not frame lines, so earlier insertions do not shift the count.
    const std::string keys = intoFrame(intoFrame(base, 92, "key up right"), 80, "key down right");
    ASSERT_NE(stick, base);
    writeTextFile(work, "stick.txt", stick);
    writeTextFile(work, "keys.txt", keys);
    GameRun stickRun = replay("stick.txt", {"--dump", work.file("stick.json"), "--record", work.file("stick2.txt")});
    ASSERT_EQ(stickRun.status, 0) << stickRun.err;
    GameRun keyRun = replay("keys.txt", {"--dump", work.file("keys.json")});
    ASSERT_EQ(keyRun.status, 0) << keyRun.err;

    const double centre = 621, byStick = barAtTheEnd(work.file("stick.json")) - centre,
                 byKey = barAtTheEnd(work.file("keys.json")) - centre;
    // Without this check a bar that never moved would pass the next one, as 0 is half of 0.
    EXPECT_GT(byKey, 100) << "the right key moved the bar right";
    EXPECT_NEAR(byStick, byKey / 2, 1e-3) << "the stick at 0.5 moved it right, half as far";
    EXPECT_EQ(readWholeFile(work.file("stick2.txt")), stick);
}

}  // namespace
