#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "support/MenuScenario.h"
#include "support/RunLaunch.h"

namespace {

constexpr const char* kUpgradeBtn = "texture/menuscene/listboard/bar/btn.png";
constexpr const char* kMenuStart = "texture/menuscene/startbtn2.png";
constexpr const char* kPopUpStart = "texture/menuscene/startbtn.png";
constexpr const char* kBrickClear = "BRICK IS CLEARED\nNEXT STAGE";
constexpr const char* kRebound = "Bar Move to slide\nand\nRebound Weapon";
constexpr const char* kPlaySeconds = "PLAY FOR 30 SECONDS\nand\nGo HIGH";

rapidjson::Document readDump(const std::string& path) {
    rapidjson::Document doc;
    doc.Parse(readWholeFile(path).c_str());
    return doc;
}

bool hasNodeNamed(const rapidjson::Value& node, const std::string& name) {
    if (node.HasMember("name") && name == node["name"].GetString()) return true;
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray())
            if (hasNodeNamed(child, name)) return true;
    return false;
}

// The guidance's state in a dump, in a few words: which step is on screen (or "none"), the caption.
std::string onScreen(const rapidjson::Document& dump) {
    const auto& t = dump["state"]["tutorial"];
    std::string steps;
    for (const char* flag : {"nowPlayingBuyWeapon", "nowPlayingGameStart", "nowSelectAndStart", "nowFirstGame"})
        if (t[flag].GetBool()) steps += (steps.empty() ? "" : "+") + std::string(flag);
    const bool overlay = dump["scene"].IsObject() && hasNodeNamed(dump["scene"], "TutoOverlay");
    return (steps.empty() ? "none" : steps) + (overlay ? " overlay" : "");
}

std::string shot(const std::string& name) {
    std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/screenshots");
    return "screenshot " SKIRMORA_BUILD_DIR "/screenshots/" + name + "\n";
}

// Runs the game on the scenario's data until it has written `marker` (the script's last dump before
// a long wait), then kills it with SIGKILL, as a phone ends an app.
void playAndKill(MenuScenario& game, const std::string& body, const std::string& marker) {
    const std::string script = game.file("killed-script.txt");
    std::ofstream(script) << MenuScenario::prelude() << body << "dump " << marker << "\nwait 100000\n";
    std::filesystem::remove(marker);
    const std::string config = writeOfflineConfig(game.work);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(SKIRMORA_BINARY, SKIRMORA_BINARY, "--headless", "--data-dir", game.data.path().c_str(), "--config",
              config.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 1200 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));   // a few frames more: the settings are written
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(marker)) << "the game never reached the step";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// A new player's first launch, from an empty data directory: the upgrade overlay with only the
// upgrade possible, the upgrade at its price, the start overlay, the stage-select overlay over the
// pop-up with its X disabled, the guided run (captions at stages 2, 3 and 4, the bar fixed until
// stage 3, arrows from stage 4), the flag that ends it, the result screen and the menu without
// guidance; a second launch shows none of it.
TEST(TutorialScenario, ANewPlayerIsLedThroughTheMenuStepsAndTheGuidedRunOnce) {
    MenuScenario game(MenuScenario::Player::New);
    std::string body = "dump " + game.file("upgrade.json") + "\nwait 1\n" + shot("tuto_upgrade.png") +
                       "tap 241 185\ntap 1142 2138\nframes 2\ndump " + game.file("refused.json") + "\npress " +
                       kUpgradeBtn + "\nframes 2\ndump " + game.file("upgraded.json") + "\nwait 1\n" +
                       shot("tuto_start.png");
    // More upgrades while the start step is on: the upgrade buttons stay usable.
    for (int i = 0; i < 5; ++i) body += std::string("press ") + kUpgradeBtn + "\nframes 2\n";
    body += std::string("press ") + kMenuStart + "\nwait 2\ndump " + game.file("select.json") + "\n" +
            shot("tuto_stage_select.png") + "press " + kPopUpStart + "\nwait 1\n";
    // The run: a dump every half second and a drag every two, which moves the bar only once it is free.
    const int kDumps = 76;
    for (int i = 1; i <= kDumps; ++i) {
        if (i % 4 == 0) body += "drag 621 300 681 300 0.1\n";
        body += "wait 0.5\ndump " + game.file("run" + std::to_string(i) + ".json") + "\n";
        if (i == 21) body += shot("tuto_caption_brick_clear.png");
        if (i == 38) body += shot("tuto_caption_rebound.png");
        if (i == 68) body += shot("tuto_caption_play_seconds.png");
    }
    // The result screen, its menu button, the knife the run unlocked revealed, and the menu.
    body += "wait 3\ndump " + game.file("result.json") + "\npress texture/gamescene/ui/result/upgradebtn.png\nwait 3\n" +
            "press texture/share/btn/okbtn.png\nwait 1\ndump " + game.file("menu.json") + "\n";
    GameRun run = game.play(body + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(assetProblems(run.err).empty()) << run.err;

    rapidjson::Document dump = readDump(game.file("upgrade.json"));
    EXPECT_EQ(onScreen(dump), "nowPlayingBuyWeapon overlay");
    dump = readDump(game.file("refused.json"));
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "menu") << "shop and settings refused";
    EXPECT_FALSE(dump["state"]["menu"]["storeOpen"].GetBool());
    dump = readDump(game.file("upgraded.json"));
    EXPECT_EQ(onScreen(dump), "nowPlayingGameStart overlay");
    EXPECT_STREQ(dump["state"]["menu"]["money"][0].GetString(),
                 std::to_string(30 - LevelDataUtil::getWeaponUpgradeFragCnt(0, 0)).c_str());
    dump = readDump(game.file("select.json"));
    EXPECT_EQ(onScreen(dump), "nowSelectAndStart overlay");
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "StartPopUp");

    // Through the run: what each dump shows, in order of first appearance.
    std::vector<std::string> seen;
    bool barMovedBeforeStage3Caption = false, arrowsBeforeStage4 = false, reboundDone = false;
    int lastStage = 0;
    std::vector<int> stages;
    for (int i = 1; i <= kDumps; ++i) {
        dump = readDump(game.file("run" + std::to_string(i) + ".json"));
        ASSERT_TRUE(dump.IsObject()) << i;
        const auto& r = dump["state"]["run"];
        const auto& t = dump["state"]["tutorial"];
        const int stage = r["stage"].GetInt();
        if (stage != lastStage) stages.push_back(lastStage = stage);
        const std::string caption = t["caption"].IsString() ? t["caption"].GetString() : "";
        if (!caption.empty() && (seen.empty() || seen.back() != caption)) {
            seen.push_back(caption);
            EXPECT_EQ(stage, caption == kBrickClear ? 2 : caption == kRebound ? 3 : 4) << caption;
        }
        if (caption == kRebound && r["isStop"].GetBool()) reboundDone = true;
        if (!reboundDone && r["barX"].GetDouble() != 621.0) barMovedBeforeStage3Caption = true;
        if (stage < 4 && r["arrows"].Size() > 0) arrowsBeforeStage4 = true;
        if (i == 21) {
            EXPECT_EQ(caption, kBrickClear) << "the screenshot's caption";
        }
        if (i == 38) {
            EXPECT_EQ(caption, kRebound) << "the screenshot's caption";
        }
        if (i == 68) {
            EXPECT_EQ(caption, kPlaySeconds) << "the screenshot's caption";
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(seen, (std::vector<std::string>{kBrickClear, kRebound, kPlaySeconds}));
    EXPECT_FALSE(barMovedBeforeStage3Caption);
    EXPECT_FALSE(arrowsBeforeStage4);
    dump = readDump(game.file("run" + std::to_string(kDumps) + ".json"));
    int knives = 0, shurikens = 0;
    for (const auto& w : dump["state"]["run"]["weapons"].GetArray()) (w["type"].GetInt() == 11 ? knives : shurikens)++;
    EXPECT_EQ(knives, 5) << "the stage-2 knife and four more";
    EXPECT_EQ(shurikens, 6 + 5) << "the player's six and five handed out";
    EXPECT_GT(dump["state"]["run"]["arrows"].Size(), 0u) << "arrows from stage 4";
    EXPECT_NE(dump["state"]["run"]["barX"].GetDouble(), 621.0);
    EXPECT_EQ(game.guidanceFlags(), "true true true true");
    dump = readDump(game.file("result.json"));
    ASSERT_TRUE(dump["state"].HasMember("endScreen"));
    EXPECT_STREQ(dump["state"]["endScreen"]["screen"].GetString(), "result");
    dump = readDump(game.file("menu.json"));
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "menu");
    EXPECT_EQ(onScreen(dump), "none");

    // The second launch: no overlay, and a run with arrows and bar from the start.
    run = game.play("dump " + game.file("second.json") + "\npress " + kMenuStart + "\nwait 1\npress " + kPopUpStart +
                    "\nwait 3\ndump " + game.file("second-run.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(onScreen(readDump(game.file("second.json"))), "none");
    dump = readDump(game.file("second-run.json"));
    EXPECT_EQ(onScreen(dump), "none");
    EXPECT_GT(dump["state"]["run"]["arrows"].Size(), 0u);
    EXPECT_EQ(game.guidanceFlags(), "true true true true");
}

// Killed at each step and launched again: the guidance goes on at the step the flags say, and the
// menu always takes the step's control.
TEST(TutorialScenario, KilledAtEachStepTheGuidanceResumesWhereTheFlagsSay) {
    MenuScenario game(MenuScenario::Player::New);
    const std::string marker = game.file("killed.json");

    playAndKill(game, "wait 1\n", marker);
    EXPECT_EQ(onScreen(readDump(marker)), "nowPlayingBuyWeapon overlay");
    EXPECT_EQ(game.guidanceFlags(), "absent absent absent absent");

    playAndKill(game, "dump " + game.file("a.json") + "\npress " + kUpgradeBtn + "\nframes 3\n", marker);
    EXPECT_EQ(onScreen(readDump(game.file("a.json"))), "nowPlayingBuyWeapon overlay") << "offered again";
    EXPECT_EQ(onScreen(readDump(marker)), "nowPlayingGameStart overlay");
    EXPECT_EQ(game.guidanceFlags(), "true false false false");

    playAndKill(game, "dump " + game.file("b.json") + "\npress " + kMenuStart + "\nwait 2\n", marker);
    EXPECT_EQ(onScreen(readDump(game.file("b.json"))), "nowPlayingGameStart overlay") << "the upgrade is not asked again";
    EXPECT_EQ(onScreen(readDump(marker)), "nowSelectAndStart overlay");
    EXPECT_EQ(game.guidanceFlags(), "true true false false");

    playAndKill(game,
                "dump " + game.file("c.json") + "\npress " + kMenuStart + "\nwait 2\ndump " + game.file("c2.json") +
                    "\npress " + kPopUpStart + "\nwait 3\n",
                marker);
    EXPECT_EQ(onScreen(readDump(game.file("c.json"))), "none");
    EXPECT_EQ(onScreen(readDump(game.file("c2.json"))), "nowSelectAndStart overlay");
    EXPECT_EQ(onScreen(readDump(marker)), "nowFirstGame");
    EXPECT_EQ(game.guidanceFlags(), "true true true false");

    // Killed in the guided run: the menu is free and the next run is guided again.
    const GameRun run = game.play("dump " + game.file("d.json") + "\npress " + kMenuStart + "\nwait 2\ndump " +
                                  game.file("d2.json") + "\npress " + kPopUpStart + "\nwait 3\ndump " +
                                  game.file("d3.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(onScreen(readDump(game.file("d.json"))), "none");
    EXPECT_EQ(onScreen(readDump(game.file("d2.json"))), "none");
    EXPECT_EQ(onScreen(readDump(game.file("d3.json"))), "nowFirstGame");
}

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Box cut(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Box boxOf(const rapidjson::Value& node) {
    const auto& b = node["worldBox"];
    return {b[0].GetDouble(), b[1].GetDouble(), b[0].GetDouble() + b[2].GetDouble(), b[1].GetDouble() + b[3].GetDouble()};
}

// The buttons and labels drawn under `node` outside the guidance's overlay, as their boxes on
// screen (cut by the scroll views that clip them), and the overlay's captions by text.
void drawnBoxes(const rapidjson::Value& node, Box clip, std::vector<std::pair<std::string, Box>>& others,
                std::map<std::string, Box>& captions, bool inOverlay = false) {
    if (!node["visible"].GetBool() || node["opacity"].GetInt() == 0) return;
    const std::string cls = node["class"].GetString();
    inOverlay = inOverlay || std::string(node["name"].GetString()) == "TutoOverlay";
    const Box box = boxOf(node);
    if (cls == "ScrollView") clip = clip.cut(box);
    const bool item = node.HasMember("button") || node.HasMember("text");
    if (item && !box.empty()) {
        const std::string what = node.HasMember("text") ? node["text"].GetString() : node["picture"].GetString();
        if (inOverlay) captions[what] = box;
        else if (!box.cut(clip).empty()) others.emplace_back(what, box.cut(clip));
    }
    for (const auto& child : node["children"].GetArray()) drawnBoxes(child, clip, others, captions, inOverlay);
}

// The box of the first node drawing `picture`.
bool pictureBox(const rapidjson::Value& node, const std::string& picture, Box& out) {
    if (node.HasMember("picture") && picture == node["picture"].GetString()) {
        out = boxOf(node);
        return true;
    }
    for (const auto& child : node["children"].GetArray())
        if (pictureBox(child, picture, out)) return true;
    return false;
}

// Each menu step's caption lies beside what it points at (over its column or row, close to it) and
// covers no other button or label drawn on the screen it belongs to (the stage pop-up's own, over it).
TEST(TutorialScenario, EachCaptionPointsAtItsButtonAndCoversNoOther) {
    MenuScenario game(MenuScenario::Player::New);
    const GameRun run = game.play("wait 1\ndump " + game.file("upgrade.json") + "\npress " + kUpgradeBtn +
                                  "\nframes 2\nwait 1\ndump " + game.file("start.json") + "\n" +
                                  shot("tuto_start_caption.png") + "press " + kMenuStart + "\nwait 2\ndump " +
                                  game.file("select.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    struct Step { const char* dump; const char* caption; const char* target; double reach; bool inPopUp; };
    const Step steps[] = {
        {"upgrade.json", "UPGRADE WEAPON", kUpgradeBtn, 300, false},
        {"start.json", "START GAME", kMenuStart, 30, false},
        {"select.json", "START", kPopUpStart, 30, true},
        {"select.json", "SELECT STAGE", nullptr, 0, true},      // over the wheel's empty row
    };
    for (const Step& s : steps) {
        rapidjson::Document dump = readDump(game.file(s.dump));
        ASSERT_TRUE(dump.IsObject()) << s.dump;
        const rapidjson::Value* screen = &dump["scene"];
        if (s.inPopUp) {
            std::vector<const rapidjson::Value*> found;
            findNodes(dump["scene"], [](const rapidjson::Value& n) { return std::string(n["class"].GetString()) == "StartPopUp"; }, found);
            ASSERT_EQ(found.size(), 1u);
            screen = found[0];
        }
        std::vector<std::pair<std::string, Box>> others;
        std::map<std::string, Box> captions, overlay;
        drawnBoxes(dump["scene"], {-1e9, -1e9, 1e9, 1e9}, others, overlay);
        if (s.inPopUp) {
            others.clear();
            drawnBoxes(*screen, {-1e9, -1e9, 1e9, 1e9}, others, captions);
        }
        ASSERT_TRUE(overlay.count(s.caption)) << s.caption;
        const Box caption = overlay[s.caption];
        for (const auto& [what, box] : others)
            EXPECT_FALSE(caption.meets(box)) << s.caption << " covers " << what;
        if (!s.target) continue;
        Box target{};
        ASSERT_TRUE(pictureBox(*screen, s.target, target)) << s.target;
        const double gap = std::max({target.y0 - caption.y1, caption.y0 - target.y1, target.x0 - caption.x1,
                                     caption.x0 - target.x1});
        EXPECT_LE(gap, s.reach) << s.caption << " is " << gap << " from " << s.target;
        EXPECT_TRUE((caption.x0 < target.x1 && target.x0 < caption.x1) || (caption.y0 < target.y1 && target.y0 < caption.y1))
            << s.caption << " stands over or beside " << s.target;
    }
}

// The menu steps of a new player, with six upgrades of the normal shuriken (six copies thrown),
// ending with the pop-up's start: the guided run begins.
std::string menuSteps() {
    std::string steps;
    for (int i = 0; i < 6; ++i) steps += std::string("press ") + kUpgradeBtn + "\nframes 2\n";
    return steps + "wait 1\npress " + kMenuStart + "\nwait 2\npress " + kPopUpStart + "\n";
}

// From the menu, a run at the wheel's stage; the menu's guidance is done.
std::string startRun() { return std::string("wait 1\npress ") + kMenuStart + "\nwait 1\npress " + kPopUpStart + "\n"; }

// 2 s into a run (stage 1, no caption): a drag and a held arrow key, a dump, and the same back, so
// that the bar is in the middle again to catch the weapons.
std::string tryTheBar(const std::string& dump, const std::string& screenshot = "") {
    return "wait 2\ndrag 621 300 721 300 0.1\nhold right 0.1\ndump " + dump + "\n" + screenshot +
           "hold left 0.1\ndrag 721 300 621 300 0.1\n";
}

double barX(const rapidjson::Document& dump) { return dump["state"]["run"]["barX"].GetDouble(); }

// A guided run that ends before stage 4 saves nothing, so the next run is guided again; that one, in
// the same process or after a relaunch, starts with the bar free (arrows still wait for stage 4), and
// leaving a guided run from the pause screen ends its guidance at once. Run A ends on the clock at
// stage 2 with the bar fixed throughout, B is left from the pause screen, C is killed; D, after the
// relaunch, plays on to stage 4, which ends the guidance for good.
TEST(TutorialScenario, AGuidedRunAfterAnUnfinishedOneStartsWithTheBarFree) {
    MenuScenario game(MenuScenario::Player::New);
    const std::string marker = game.file("c.json");
    std::string body = menuSteps() + tryTheBar(game.file("a.json")) + "wait 42\ndump " + game.file("a-end.json") +
                       "\npress texture/gamescene/ui/result/upgradebtn.png\nwait 3\n" +
                       "press texture/share/btn/okbtn.png\nwait 1\ndump " + game.file("a-menu.json") +
                       "\n" + startRun() + tryTheBar(game.file("b.json"), shot("tuto_second_run_bar_free.png")) +
                       "key escape\nframes 2\npress texture/gamescene/ui/pause/homebtn.png\ndump " +
                       game.file("b-left.json") + "\nwait 2\n" + startRun() +
                       "wait 2\ndrag 621 300 521 300 0.1\nkey escape\nframes 2\n";   // killed on the pause screen
    playAndKill(game, body, marker);

    rapidjson::Document dump = readDump(game.file("a.json"));
    EXPECT_EQ(onScreen(dump), "nowFirstGame");
    EXPECT_EQ(barX(dump), 621.0) << "the first guided run starts with the bar fixed";
    dump = readDump(game.file("a-end.json"));
    EXPECT_STREQ(dump["state"]["run"]["phase"].GetString(), "over");
    EXPECT_LT(dump["state"]["run"]["stage"].GetInt(), 4);
    EXPECT_EQ(onScreen(readDump(game.file("a-menu.json"))), "none");

    dump = readDump(game.file("b.json"));
    EXPECT_EQ(onScreen(dump), "nowFirstGame") << "guided again: stage 4 was not reached";
    EXPECT_GT(barX(dump), 621.0 + 100) << "the drag and the key moved the bar";
    EXPECT_EQ(dump["state"]["run"]["arrows"].Size(), 0u) << "arrows wait for stage 4";
    dump = readDump(game.file("b-left.json"));
    EXPECT_STREQ(dump["state"]["run"]["phase"].GetString(), "abandoned");
    EXPECT_EQ(onScreen(dump), "none") << "home ends the run's guidance at once";


    dump = readDump(marker);
    EXPECT_EQ(onScreen(dump), "nowFirstGame");
    EXPECT_LT(barX(dump), 621.0);
    EXPECT_EQ(game.guidanceFlags(), "true true true false");
    EXPECT_NE(game.settingsFile().find("\nfirstGameBegun = true\n"), std::string::npos);

    EXPECT_STREQ(readDump(game.file("a-menu.json"))["state"]["menu"]["open"].GetString(), "menu");

    // After the relaunch: guided, the bar free from the start, arrows from stage 4 on, then done.
    std::string relaunch = startRun() + tryTheBar(game.file("d.json"));
    const int kDumps = 76;
    for (int i = 1; i <= kDumps; ++i) {
        // At stage 3, once its caption has faded, the bar edges right: angled bounces reach the side bricks.
        if (i >= 36 && i % 4 == 0) relaunch += "drag 621 300 681 300 0.1\n";
        relaunch += "wait 0.5\ndump " + game.file("d" + std::to_string(i) + ".json") + "\n";
    }
    const GameRun run = game.play(relaunch + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    dump = readDump(game.file("d.json"));
    EXPECT_EQ(onScreen(dump), "nowFirstGame");
    EXPECT_GT(barX(dump), 621.0 + 100);
    int reached4 = 0;
    for (int i = 1; i <= kDumps; ++i) {
        dump = readDump(game.file("d" + std::to_string(i) + ".json"));
        ASSERT_TRUE(dump.IsObject()) << i;
        const auto& r = dump["state"]["run"];
        if (r["stage"].GetInt() < 4) {
            EXPECT_EQ(r["arrows"].Size(), 0u) << "dump " << i;
        } else if (!reached4) {
            reached4 = i;
        }
    }
    ASSERT_GT(reached4, 0) << "the run never reached stage 4";
    EXPECT_GT(readDump(game.file("d" + std::to_string(kDumps) + ".json"))["state"]["run"]["arrows"].Size(), 0u);
    EXPECT_EQ(game.guidanceFlags(), "true true true true");
}

// A best past 20 with the guidance's keys lost (the settings file gone, the database kept): the
// start step shows and the rating prompt waits, never under its caption; once the steps are done the
// next launch asks.
TEST(TutorialScenario, TheRatingPromptWaitsUntilTheMenuGuidanceIsDone) {
    MenuScenario game(MenuScenario::Player::New);
    game.firstLaunch();
    game.setPlayer("PLAYERMAXSTAGE", 20);
    game.exec("update WEAPONDATATABLE set level = 1 where ID = 0");   // the upgrade step counts as done
    for (int type = 1; type <= 21; ++type)
        if (LevelDataUtil::getWeaponUnlockWave(type) <= 20)
            game.exec("update WEAPONDATATABLE set unlock = 1 where ID = " + std::to_string(type));
    std::filesystem::remove(game.data.file("usersettings.conf"));
    GameRun run = game.play("wait 1\ndump " + game.file("guided.json") + "\n" + shot("tuto_start_no_rating.png") +
                            "press " + kMenuStart + "\nwait 2\npress " + kPopUpStart + "\nwait 2\ndump " +
                            game.file("run.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    rapidjson::Document dump = readDump(game.file("guided.json"));
    EXPECT_EQ(onScreen(dump), "nowPlayingGameStart overlay");
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "menu");
    EXPECT_EQ(readWholeFile(game.file("guided.json")).find("Rate Us ?"), std::string::npos);
    EXPECT_TRUE(readDump(game.file("run.json"))["state"].HasMember("run")) << "the start step led into a run";
    EXPECT_EQ(game.settingsFile().find("rateUs = true"), std::string::npos);

    run = game.play("wait 1\ndump " + game.file("asked.json") + "\n" + shot("menu_rating_after_guidance.png") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    dump = readDump(game.file("asked.json"));
    EXPECT_EQ(onScreen(dump), "none");
    EXPECT_STREQ(dump["state"]["menu"]["open"].GetString(), "YesNoConfirmUi");
    EXPECT_NE(readWholeFile(game.file("asked.json")).find("\"Rate Us ?\""), std::string::npos);
    EXPECT_NE(game.settingsFile().find("rateUs = true"), std::string::npos);
}

}  // namespace
