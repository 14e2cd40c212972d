/*
 * Checks that a replay written as text reads back unchanged and that damaged text is refused with
 * a message naming its line. One sample replay feeds both: the round trip compares its text and
 * values, while each damage case edits, cuts or replaces that same text before parsing it. Base64,
 * which carries file contents and answers in that text, is tested on its own at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/ReplayFile.h"
#include "engine/base/Base64.h"

using namespace eng;
using testing::HasSubstr;

namespace {

// Each entry becomes one line of text, so adding, removing or reordering one shifts the line
// numbers the damage cases use.
Replay sample() {
    Replay r;
    r.program = "somegame";
    r.version = "2.1";
    // The largest 32-bit value; the damage case with 4294967296 is one past it.
    r.seed = 4294967295u;
    r.clock = 1798000000;
    r.options = {{"--level", "3"}, {"--fast", ""}};
    r.files = {{"save.db", std::vector<uint8_t>{0, 1, 2, 255, 'x'}}, {"prefs.conf", std::nullopt}};
    Replay::Frame first;
    first.touches = {{TouchDispatcher::Phase::Began, {0.1f, 2207.99f}}, {TouchDispatcher::Phase::Ended, {-3, 1e-7f}}};
    first.controls = {{Controls::Event::Down, Control::Left, 0}, {Controls::Event::Axis, Control::Left, -0.333333343f}};
    // Success with a body, failure, and success with an empty body: the last two must stay
    // distinct.
    first.answers = {{1, true, {'{', '}'}}, {2, false, {}}, {3, true, {}}};
    first.clock = 1798000001;
    first.dt = 1.0f / 60;
    Replay::Frame second;
    second.controls = {{Controls::Event::Up, Control::SaveReplay, 0}};
    second.dt = 0.25f;
    r.frames = {first, second, Replay::Frame{{}, {}, {}, {}, std::nullopt}};
    r.frames[2].dt = 0.0123456789f;
    return r;
}

}  // namespace

TEST(ReplayFileTest, WhatIsWrittenReadsBackBitForBit) {
    std::string text = writeReplay(sample());
    Replay back;
    std::string error;
    ASSERT_TRUE(parseReplay(text, "r.txt", back, error)) << error << "\n" << text;
    // Writing the parsed replay again also compares the written fields that have no check of their
    // own below.
    EXPECT_EQ(writeReplay(back), text);
    ASSERT_EQ(back.frames.size(), 3u);
    // Exact float equality holds because nine significant digits are enough to restore a float.
    EXPECT_EQ(back.frames[0].touches[0].location.y, 2207.99f);
    EXPECT_EQ(back.frames[0].controls[1].axis, -0.333333343f);
    EXPECT_EQ(back.frames[2].dt, 0.0123456789f);
    EXPECT_EQ(back.files[0].second, (std::vector<uint8_t>{0, 1, 2, 255, 'x'}));
    EXPECT_FALSE(back.files[1].second.has_value());
    EXPECT_EQ(back.options[1], (std::pair<std::string, std::string>{"--fast", ""}));
    // e30= is base64 for the two bytes {}. Answer 3 keeps the space after ok although its body is
    // empty, and 1.0f / 60 is written as 0.0166666675.
    EXPECT_THAT(text, HasSubstr("\nkey down left\naxis -0.333333343\nhttp 1 ok e30=\nhttp 2 failed\nhttp 3 ok \nclock 1798000001\nframe 0.0166666675\n"));
}

struct BadReplay {
    const char* what;
    std::function<std::string(std::string)> damage;
    const char* message;
};

class BadReplayTest : public testing::TestWithParam<BadReplay> {};

// Every damaged or cut file is refused, naming the line; line numbers refer to sample()'s text:
// 1 header, 2 version, 3 seed, 4 clock, 5-6 options, 7-8 files, 9-17 the first frame, 18-19 the second,
// 20 the third, 21 the end.
TEST_P(BadReplayTest, IsRefusedNamingTheLine) {
    std::string text = GetParam().damage(writeReplay(sample()));
    Replay out;
    std::string error;
    EXPECT_FALSE(parseReplay(text, "r.txt", out, error)) << GetParam().what;
    EXPECT_THAT(error, HasSubstr(GetParam().message)) << GetParam().what;
}

// Lines count from 1, and the line must exist: a failed find gives npos, and npos + 1 is 0, the
// start of the text. The line break stays, so later lines keep their numbers.
std::string replaceLine(std::string text, int line, const std::string& with) {
    size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    size_t end = text.find('\n', start);
    return text.replace(start, end - start, with);
}

std::string cutAt(std::string text, size_t keep) { return text.substr(0, keep); }

INSTANTIATE_TEST_SUITE_P(
    Damage, BadReplayTest,
    testing::Values(
        BadReplay{"empty", [](std::string) { return std::string(); }, "r.txt line 1: not a replay"},
        BadReplay{"a newer format", [](std::string t) { return replaceLine(t, 1, "somegame replay 3"); },
                  "r.txt line 1: replay format 3; this program reads format 2"},
        BadReplay{"an older format", [](std::string t) { return replaceLine(t, 1, "somegame replay 1"); },
                  "r.txt line 1: replay format 1 was recorded by an older build, whose games play out differently; "
                  "this program plays back format 2 only"},
        BadReplay{"a picture", [](std::string) { return std::string("\x89PNG\r\n\x1a\n"); }, "r.txt line 1: not a replay"},
        BadReplay{"no version", [](std::string t) { return replaceLine(t, 2, "seed 3"); }, "r.txt line 2: expected \"version"},
        BadReplay{"seed too big", [](std::string t) { return replaceLine(t, 3, "seed 4294967296"); }, "r.txt line 3: the seed"},
        BadReplay{"a file with a path", [](std::string t) { return replaceLine(t, 7, "file ../../.bashrc AAAA"); },
                  "r.txt line 7: \"../../.bashrc\" is not a plain file name"},
        BadReplay{"a file twice", [](std::string t) { return replaceLine(t, 8, "file save.db absent"); },
                  "r.txt line 8: the file \"save.db\" is given twice"},
        BadReplay{"bad base64", [](std::string t) { return replaceLine(t, 7, "file save.db AAE*/3g="); },
                  "r.txt line 7: the contents of \"save.db\" are not base64"},
        BadReplay{"a flipped letter", [](std::string t) { return replaceLine(t, 9, "touch bagan 0.100000001 2207.98999"); },
                  "r.txt line 9: a touch is"},
        BadReplay{"an unknown key", [](std::string t) { return replaceLine(t, 11, "key down space"); }, "r.txt line 11: a key is"},
        BadReplay{"an axis off the stick", [](std::string t) { return replaceLine(t, 12, "axis 1.5"); }, "r.txt line 12: an axis"},
        BadReplay{"answer id zero", [](std::string t) { return replaceLine(t, 13, "http 0 ok e30="); }, "r.txt line 13: an answer"},
        BadReplay{"a negative frame", [](std::string t) { return replaceLine(t, 17, "frame -0.01"); }, "r.txt line 17: a frame is"},
        BadReplay{"a frame of nan", [](std::string t) { return replaceLine(t, 17, "frame nan"); }, "r.txt line 17: a frame is"},
        BadReplay{"an unknown line", [](std::string t) { return replaceLine(t, 18, "jump 3"); }, "r.txt line 18: unknown line \"jump\""},
        BadReplay{"a frame dropped", [](std::string t) { return replaceLine(t, 20, "clock 5"); },
                  "r.txt line 21: input after the last frame"},
        BadReplay{"a wrong count", [](std::string t) { return replaceLine(t, 21, "end 4"); },
                  "r.txt line 21: the end counts 4 frames but the replay has 3"},
        BadReplay{"cut after a whole line", [](std::string t) { return cutAt(t, t.find("frame 0.25\n")); },
                  "r.txt line 19: the replay ends before its \"end\" line"},
        BadReplay{"cut mid-line", [](std::string t) { return cutAt(t, t.find("frame 0.25\n") + 7); },
                  "r.txt line 19: the line is cut short"},
        BadReplay{"cut in the header", [](std::string t) { return cutAt(t, t.find("clock")); },
                  "r.txt line 4: the replay ends before its \"clock\" line"},
        BadReplay{"the end's line break cut", [](std::string t) { return cutAt(t, t.size() - 1); }, "r.txt line 21: the line is cut short"},
        BadReplay{"text after the end", [](std::string t) { return t + "frame 0.1\n"; }, "r.txt line 22: text after the end line"}));

TEST(Base64Test, RoundTripsEveryLengthAndRefusesNonCanonicalText) {
    std::vector<uint8_t> bytes;
    // Compared before each push, so lengths 0 to 7 are covered, with each remainder modulo 3 and
    // so each amount of padding.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(decodeBase64(encodeBase64(bytes)), bytes) << n;
        bytes.push_back(static_cast<uint8_t>(n * 37 + 200));
    }
    EXPECT_EQ(encodeBase64({'f', 'o', 'o', 'b'}), "Zm9vYg==");
    // In order: a length that is not a multiple of four, non-zero unused bits (h would decode to
    // the same b as g), padding in the middle, a space, padding alone, and a single letter, whose
    // six bits make no byte.
    for (const char* bad : {"Zm9vYg=", "Zm9vYh==", "Zm9=Yg==", "Zm9v Yg=", "====", "Z==="})
        EXPECT_FALSE(decodeBase64(bad).has_value()) << bad;
}
