/*
 * Checks automation scripts from text to effect: parsing into commands, running those commands
 * frame by frame, and the JSON dump a script can write. The parse tests give source text to
 * parseScript and look at the error or at the command list. The runner tests hand the parsed
 * commands to a ScriptRunner, driven in a fixed order: beforeFrame, one engine step, afterFrame.
 * Touches come back through a recording listener as short strings, while FakeButton and LabelLike
 * stand in for interface nodes by answering describe. Frames last 0.1 s, so the expected counts
 * follow from a command's seconds.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/automation/SceneDump.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/Controls.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Node.h"
#include "support/FileSizeLimit.h"
#include "support/SceneFixture.h"

using namespace eng;

namespace {

// One rejected script and the error it must produce. The source is a whole script rather than a
// single line, so a case can put good lines, comments or blanks first and check that the line
// number still counts them.
struct BadLine {
    const char* source;
    const char* message;    // expected part of the error
};

class BadScriptTest : public ::testing::TestWithParam<BadLine> {};

// The message is searched for anywhere in the error, which lets a case leave out the "s.txt"
// prefix or the tail when another case already covers it.
TEST_P(BadScriptTest, NamesTheLineAndTheProblem) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(parseScript(GetParam().source, "s.txt", commands, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The numeric limits come from two types. A float holds each whole number only up to 16777216
// (2^24) and nothing finite near 1e39. At 60 frames a second, a drag of 35791395 seconds would
// need 2147483700 frames, just past the largest 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadLine{"frames 10\nfly 3\n", "s.txt line 2: unknown command \"fly\""},
                      BadLine{"tap 10\n", "s.txt line 1: expected 2 number(s)"},
                      BadLine{"# comment\n\ntap 10 abc\n", "s.txt line 3: \"abc\" is not a number"},
                      BadLine{"wait -1\n", "line 1: the value must not be negative"},
                      BadLine{"frames 2.5\n", "line 1: frames takes a whole number"},
                      BadLine{"dump\n", "line 1: missing argument"},
                      BadLine{"quit now\n", "line 1: takes no arguments"},
                      BadLine{"wait nan\n", "\"nan\" is not a number"},
                      // Beyond what the game's single-precision numbers hold: no endless wait, no
                      // count that overflows.
                      BadLine{"wait 1e39\n", "line 1: \"1e39\" is not a number"},
                      BadLine{"frames 1e30\n", "line 1: frames takes a whole number from 0 to 16777216"},
                      // Checked before rounding to a float, which would make it 16777216.
                      BadLine{"frames 16777217\n", "line 1: frames takes a whole number from 0 to 16777216"},
                      // Waits and drags a float step can no longer count down, or whose frame count
                      // overflows to one frame.
                      BadLine{"wait 1e17\n", "line 1: wait takes at most 1000000 seconds"},
                      BadLine{"drag 0 0 10 10 35791395\n", "line 1: drag takes at most 1000000 seconds"},
                      BadLine{"key space\n", "line 1: unknown key \"space\""},
                      BadLine{"key\n", "line 1: missing key name"},
                      BadLine{"key left 2\n", "line 1: takes no arguments"},
                      BadLine{"hold right\n", "line 1: expected 1 number(s); usage: hold NAME SECONDS"},
                      BadLine{"hold right -1\n", "line 1: a key cannot be held for negative time"}));

// A control byte lets a line read as one thing and run as another: a NUL ends a number early, a
// leading form feed shifted the argument ("p out.json"). Every one is refused, named and shown escaped.
TEST(ScriptParseTest, ControlBytesAreRefusedAndShownEscaped) {
    // The source is a std::string because one case contains a NUL, where a plain C string would
    // end. That case gives its length, 8, which stops after the 5 and leaves out the newline. Its
    // literal is split in two because "\05" would be read as one octal escape.
    const struct {
        std::string source;
        const char* message;
    } cases[] = {
        {std::string("wait 1\0" "5\n", 8), "s.txt line 1: the line holds a control character: \"wait 1\\x005\""},
        {"\fdump out.json\n", "s.txt line 1: the line holds a control character: \"\\x0cdump out.json\""},
        {"frames 1\ntap 1\v2\n", "s.txt line 2: the line holds a control character: \"tap 1\\x0b2\""},
        {"# \x1b[2J\n", "s.txt line 1: the line holds a control character"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(parseScript(c.source, "s.txt", commands, error)) << c.message;
        // Only the start of the error is compared, since the last case gives just the beginning of
        // its message. Cutting the error to the expected length keeps a mismatch readable in the
        // test output.
        EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message);
    }
    // Tabs separate words and Windows line ends are fine.
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("tap\t1\t2\r\nquit\r\n", "s.txt", commands, error)) << error;
    EXPECT_EQ(commands.size(), 2u);
}

// What is echoed of a bad word is quoted and cut short, whatever the script holds.
TEST(ScriptParseTest, EchoedWordsAreQuotedAndBounded) {
    // The two sources reach different errors: the first is an overlong command name, the second an
    // overlong argument that fails as a number because of its final z.
    for (const std::string& source : {std::string(5000, 'x') + "\n", "wait " + std::string(5000, '9') + "z\n"}) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(parseScript(source, "s.txt", commands, error));
        EXPECT_LT(error.size(), 160u) << error;
        // The ellipsis has to sit inside the closing quote, so a shortened word still reads as one
        // quoted piece.
        EXPECT_NE(error.find("...\""), std::string::npos) << error;
    }
}

TEST(ScriptParseTest, ReadsEveryCommandAndSkipsComments) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("wait 0.5 # half a second\nframes 3\ntap 1 2\ndrag 1 2 3 4 0.5\n"
                            "press texture/menuscene/btn_start.png\nscreenshot a b.png\ndump o.json\nquit\n",
                            "s.txt", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Wait);
    EXPECT_FLOAT_EQ(commands[0].numbers[0], 0.5f);
    // Four coordinates and the duration share one list, with the seconds last.
    EXPECT_EQ(commands[3].numbers.size(), 5u);
    EXPECT_EQ(commands[4].text, "texture/menuscene/btn_start.png");
    EXPECT_EQ(commands[5].text, "a b.png");     // paths may hold spaces
    EXPECT_EQ(commands[7].line, 8);
}

// Editors on Windows save a byte-order mark before the first line: invisible, it must not make the
// first command unknown. Only the file's start may hold one.
TEST(ScriptParseTest, AByteOrderMarkAtTheStartIsSkipped) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("\xEF\xBB\xBFwait 1\r\nquit\r\n", "s.txt", commands, error)) << error;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Wait);
    EXPECT_EQ(commands[0].line, 1);
    commands.clear();
    EXPECT_FALSE(parseScript("wait 1\n\xEF\xBB\xBFquit\n", "s.txt", commands, error));
    EXPECT_NE(error.find("s.txt line 2: unknown command"), std::string::npos) << error;
}

// A button as the automation sees it.
class FakeButton : public Node {
public:
    // Every button is 100 by 40, and the runner tests rely on it: a press lands half that size, 50
    // and 20, from the button's position.
    static FakeButton* create(const std::string& picture, bool enabled) {
        auto* b = new FakeButton();
        b->picture_ = picture;
        b->enabled_ = enabled;
        b->setContentSize({100, 40});
        return finishCreate(b, true);
    }
    // The runner learns about a node only through this description. Here press finds the picture
    // and the enabled flag, and dump writes the same values out.
    void describe(NodeDescription& out) const override {
        out.isButton = true;
        out.picture = picture_;
        out.enabled = enabled_;
    }
    const char* className() const override { return "FakeButton"; }

private:
    std::string picture_;
    bool enabled_ = true;
};

// Reports a text and nothing else. Placed under a FakeButton, it lets press find that button by
// its caption, although the button itself knows only its picture.
class LabelLike : public Node {
public:
    static LabelLike* create(const std::string& text) {
        auto* l = new LabelLike();
        l->text_ = text;
        return finishCreate(l, true);
    }
    void describe(NodeDescription& out) const override { out.text = text_; }

private:
    std::string text_;
};

class RunnerTest : public SceneFixture {
protected:
    // Parses the source and plays it with frames of 0.1 s until the runner reports something other
    // than Running. A script that never ends gives Running after maxFrames, so a test fails
    // instead of hanging. A runtime failure leaves its message in error.
    ScriptRunner::Status run(const std::string& source, std::string& error, int maxFrames = 1000) {
        std::vector<ScriptCommand> commands;
        EXPECT_TRUE(parseScript(source, "s.txt", commands, error)) << error;
        ScriptRunner runner(std::move(commands), "s.txt", 0.1f);
        for (int i = 0; i < maxFrames; ++i) {
            ScriptRunner::Status s = runner.beforeFrame(error);
            // The status is looked at before the frame is stepped, so the call that finds the
            // script over adds nothing to frames.
            if (s != ScriptRunner::Status::Running) return s;
            step(0.1f);
            ++frames;
            runner.afterFrame(0.1f);
        }
        return ScriptRunner::Status::Running;
    }
    // Logs each touch event that reaches the node as a letter and a position, such as "b10,20".
    // Returning true from the began callback claims the touch; without the claim no moves or ends
    // would arrive.
    TouchListener* record(Node* node) {
        TouchListener* l = TouchListener::create();
        l->onTouchBegan = [this](Touch& t) { events.push_back("b" + at(t)); return true; };
        l->onTouchMoved = [this](Touch& t) { events.push_back("m" + at(t)); };
        l->onTouchEnded = [this](Touch& t) { events.push_back("e" + at(t)); };
        Director::shared().touchDispatcher().addListener(l, node);
        return l;
    }
    // Coordinates are cut to whole numbers to keep the strings short, so expected positions should
    // be whole too.
    static std::string at(const Touch& t) {
        return std::to_string(static_cast<int>(t.location.x)) + "," + std::to_string(static_cast<int>(t.location.y));
    }
    std::vector<std::string> events;
    // Adds up over all run calls of a test and is not reset between them.
    int frames = 0;
};

// At 0.1 s a frame, wait 0.5 takes five frames and frames 3 takes three, which makes 8. In the
// second script quit comes first, so the run ends with Quit and not Finished.
TEST_F(RunnerTest, WaitAndFramesLetTimePass) {
    std::string error;
    EXPECT_EQ(run("wait 0.5\nframes 3\n", error), ScriptRunner::Status::Finished);
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(run("quit\nframes 3\n", error), ScriptRunner::Status::Quit);
}

// `hold` keeps the key down for its time, frame by frame; `key` is down for the one frame it costs.
TEST_F(RunnerTest, HoldKeepsAKeyDownForItsTimeAndKeyPressesAndReleases) {
    std::vector<float> moves;
    // Samples the steering value from inside the engine's own update, where game code would read
    // it, rather than between frames.
    Director::shared().scheduler().schedule([&](float) { moves.push_back(Controls::shared().horizontal()); }, scene,
                                            "watch", 0, Scheduler::kRepeatForever, 0);
    std::string error;
    EXPECT_EQ(run("hold right 0.3\nframes 1\nkey left\nframes 1\n", error), ScriptRunner::Status::Finished) << error;
    // Holding right for 0.3 s gives three samples of 1. The remaining three samples, for the two
    // frames commands and the key command, are 0.
    EXPECT_EQ(moves, (std::vector<float>{1, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(Controls::shared().isHeld(Control::Left));
}

// Over 0.4 s the drag has four steps, each a quarter of the way: 10 across and 20 up. The touch
// ends where the last move left it.
TEST_F(RunnerTest, DragMovesInEvenStepsOverItsTime) {
    record(scene);
    std::string error;
    EXPECT_EQ(run("drag 0 0 40 80 0.4\n", error), ScriptRunner::Status::Finished);
    EXPECT_EQ(events, (std::vector<std::string>{"b0,0", "m10,20", "m20,40", "m30,60", "m40,80", "e40,80"}));
}

// Three buttons share a picture so that order and state decide. The disabled one has the highest
// z, 3, yet must be passed over, which leaves z 2 ahead of z 1.
TEST_F(RunnerTest, PressTapsTheTopmostEnabledMatchingButton) {
    FakeButton* low = FakeButton::create("btn.png", true);
    low->setPosition(100, 100);
    FakeButton* high = FakeButton::create("btn.png", true);
    high->setPosition(500, 500);
    FakeButton* disabled = FakeButton::create("btn.png", false);
    disabled->setPosition(900, 900);
    FakeButton* labelled = FakeButton::create("plain.png", true);
    labelled->setPosition(300, 1000);
    labelled->addChild(LabelLike::create("START"));
    scene->addChild(low, 1);
    scene->addChild(high, 2);
    scene->addChild(disabled, 3);
    scene->addChild(labelled, 0);
    // None of the buttons has a listener of its own, so the scene's listener hears the taps and
    // their position tells which button was chosen.
    record(scene);

    std::string error;
    EXPECT_EQ(run("press btn.png\npress START\n", error), ScriptRunner::Status::Finished) << error;
    // The first press hits the centre of high, 500 + 50 and 500 + 20. The second finds START in a
    // child's text but taps the centre of the button around it, 300 + 50 and 1000 + 20.
    EXPECT_EQ(events, (std::vector<std::string>{"b550,520", "e550,520", "b350,1020", "e350,1020"}));

    // With the upper button hidden, the same press must fall through to the lower one at 100, 100.
    high->setVisible(false);
    events.clear();
    EXPECT_EQ(run("press btn.png\n", error), ScriptRunner::Status::Finished);
    EXPECT_EQ(events, (std::vector<std::string>{"b150,120", "e150,120"}));

    // A press that matches nothing stops the script at once instead of waiting for a button to
    // appear. The leading frames command shows that the error names the failing line, not the
    // first.
    EXPECT_EQ(run("frames 1\npress nothing.png\n", error), ScriptRunner::Status::Failed);
    EXPECT_EQ(error, "s.txt line 2: press: no visible, enabled button \"nothing.png\"");
}

TEST_F(RunnerTest, TouchesWaitForASceneChangeToFinish) {
    Scene* next = Scene::create();
    // The listener belongs to the incoming scene, so the tap is recorded only if it is delivered
    // there.
    record(next);
    Director::shared().replaceSceneCrossFade(next, 0.35f);
    std::string error;
    EXPECT_EQ(run("tap 10 20\n", error), ScriptRunner::Status::Finished) << error;
    EXPECT_EQ(events, (std::vector<std::string>{"b10,20", "e10,20"}));
    EXPECT_GE(frames, 5);       // the fade's four frames, then the tap's own
}

TEST_F(RunnerTest, DumpWritesTheTreeAndTheGameState) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("dump-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Node* child = FakeButton::create("a.png", false);
    child->setName("menu");
    child->setTag(7);
    child->setPosition(10, 20);
    child->setColor({200, 40, 30});
    scene->addChild(child);
    // What a test reads instead of a screenshot: a disabled menu, a bar's fill, a label's colour.
    Menu* menu = Menu::create();
    menu->setEnabled(false);
    scene->addChild(menu);
    ProgressBar* bar = ProgressBar::create(Sprite::create());
    bar->setPercentage(40);
    scene->addChild(bar);
    Label* label = Label::createWithTTF("LOCKED", "no-such-font.ttf", 40);
    label->setTextColor({232, 72, 72, 255});
    scene->addChild(label);

    std::vector<ScriptCommand> commands;
    std::string error;
    std::string path = (dir / "out.json").string();
    ASSERT_TRUE(parseScript("dump " + path + "\n", "s.txt", commands, error));
    ScriptRunner runner(std::move(commands), "s.txt", 0.1f);
    // A section adds game data to the dump: what the callback writes appears under "state" and the
    // section's name, here as state.run.stageNum.
    StateDump::registerSection("run", [](StateDump::Writer& w) {
        w.StartObject();
        w.Key("stageNum");
        w.Int(12);
        w.EndObject();
        return true;
    });
    // One call is enough: the dump is written and the script found finished before any frame is
    // stepped, so the nodes are still as they were set up.
    EXPECT_EQ(runner.beforeFrame(error), ScriptRunner::Status::Finished) << error;

    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    rapidjson::Document doc;
    ASSERT_FALSE(doc.Parse(text.c_str()).HasParseError());
    EXPECT_EQ(doc["state"]["run"]["stageNum"].GetInt(), 12);
    const auto& node = doc["scene"]["children"][0];
    EXPECT_STREQ(node["class"].GetString(), "FakeButton");
    EXPECT_STREQ(node["name"].GetString(), "menu");
    EXPECT_EQ(node["tag"].GetInt(), 7);
    EXPECT_DOUBLE_EQ(node["position"][1].GetDouble(), 20);
    EXPECT_STREQ(node["picture"].GetString(), "a.png");
    EXPECT_FALSE(node["enabled"].GetBool());
    EXPECT_EQ(node["color"][0].GetInt(), 200);
    EXPECT_EQ(node["color"][2].GetInt(), 30);
    const auto& children = doc["scene"]["children"];
    // Children are listed in the order they were added: button, menu, bar, label. The indices
    // below depend on it.
    ASSERT_EQ(children.Size(), 4u);
    EXPECT_STREQ(children[1]["class"].GetString(), "Menu");
    EXPECT_FALSE(children[1]["enabled"].GetBool());
    EXPECT_FALSE(children[1].HasMember("button"));
    EXPECT_DOUBLE_EQ(children[2]["percentage"].GetDouble(), 40);
    EXPECT_STREQ(children[3]["text"].GetString(), "LOCKED");
    EXPECT_EQ(children[3]["textColor"][0].GetInt(), 232);
    EXPECT_EQ(children[3]["textColor"][3].GetInt(), 255);
    // The text colour and the node's own colour are separate entries: green is 72 in textColor but
    // still 255 in color.
    EXPECT_EQ(children[3]["color"][1].GetInt(), 255);

    commands.clear();
    // The directory "missing" is never created, so the file cannot be opened.
    ASSERT_TRUE(parseScript("dump " + (dir / "missing" / "x.json").string() + "\n", "s.txt", commands, error));
    ScriptRunner failing(std::move(commands), "s.txt", 0.1f);
    EXPECT_EQ(failing.beforeFrame(error), ScriptRunner::Status::Failed);
    EXPECT_NE(error.find("line 1: cannot write dump file"), std::string::npos);

    // A full disk: the reason is given and the earlier dump stays whole.
    commands.clear();
    ASSERT_TRUE(parseScript("dump " + path + "\n", "s.txt", commands, error));
    ScriptRunner full(std::move(commands), "s.txt", 0.1f);
    {
        // The braces confine the limit to this one dump. Left in force, it would also apply to
        // whatever the process writes later.
        FileSizeLimit limit(64);
        EXPECT_EQ(full.beforeFrame(error), ScriptRunner::Status::Failed);
    }
    EXPECT_EQ(error, "s.txt line 1: cannot write dump file \"" + path + "\": File too large");
    // Opening the old file for overwriting would have emptied or cut it before the error showed,
    // so its content is compared with what the first dump wrote.
    std::ifstream kept(path);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), text);
    std::filesystem::remove_all(dir);
}

}  // namespace
