#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "support/MenuScenario.h"

namespace {

using testing::HasSubstr;

constexpr const char* kUpgradeBtn = "texture/menuscene/listboard/bar/btn.png";
constexpr const char* kYesBtn = "texture/share/yesno/btn_normal.png";

rapidjson::Document readDump(const std::string& path) {
    rapidjson::Document doc;
    doc.Parse(readWholeFile(path).c_str());
    return doc;
}

// The centre of the first node (in drawing order) whose class is `owner`, looking for its first
// button below it: where a finger taps that bar's button.
bool findButtonIn(const rapidjson::Value& node, const std::string& owner, bool inside, float& x, float& y) {
    const bool here = inside || (node.HasMember("class") && owner == node["class"].GetString());
    if (here && node.HasMember("class") && std::string(node["class"].GetString()) == "MenuItemImage") {
        const auto& box = node["worldBox"];
        x = box[0].GetFloat() + box[2].GetFloat() / 2;   // x, y, width, height
        y = box[1].GetFloat() + box[3].GetFloat() / 2;
        return true;
    }
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray())
            if (findButtonIn(child, owner, here, x, y)) return true;
    return false;
}

bool anyNodeOfClass(const rapidjson::Value& node, const std::string& cls) {
    if (node.HasMember("class") && cls == node["class"].GetString()) return true;
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray())
            if (anyNodeOfClass(child, cls)) return true;
    return false;
}

// A new player, from an empty data directory: 30 shuriken fragments; the normal shuriken is bought
// and upgraded until the money runs out, each step at the table's price, read back from the file after
// each launch; then a run starts at stage 1 and "firststart1" is written once.
TEST(MenuScenario, ANewPlayerBuysAndUpgradesTheNormalShurikenUntilTheMoneyRunsOutAndStartsAtStageOne) {
    MenuScenario game;
    GameRun run = game.play("dump " + game.file("first.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(assetProblems(run.err).empty()) << run.err;
    rapidjson::Document first = readDump(game.file("first.json"));
    ASSERT_TRUE(first.IsObject());
    EXPECT_STREQ(first["state"]["menu"]["money"][0].GetString(), "30");
    EXPECT_STREQ(first["state"]["menu"]["open"].GetString(), "menu");

    long long balance = 30, level = 0;
    std::vector<long long> prices;
    while (balance >= LevelDataUtil::getWeaponUpgradeFragCnt(0, static_cast<int>(level))) {
        const long long price = LevelDataUtil::getWeaponUpgradeFragCnt(0, static_cast<int>(level));
        run = game.play(std::string("press ") + kUpgradeBtn + "\nframes 2\nquit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        balance -= price;
        ++level;
        prices.push_back(price);
        ASSERT_EQ(game.player("PLAYERSHURIKENFRAGCNT"), balance) << "after paying " << price;
        ASSERT_EQ(game.weaponLevel(0), level);
    }
    EXPECT_EQ(prices, (std::vector<long long>{1, 2, 3, 4, 6, 7}));
    // Short of the next price the button is disabled: nothing to press, nothing paid.
    run = game.play(std::string("press ") + kUpgradeBtn + "\nquit\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("no visible, enabled button"));
    EXPECT_EQ(game.player("PLAYERSHURIKENFRAGCNT"), 7);

    const std::string start =
        "press texture/menuscene/startbtn2.png\nwait 0.5\npress texture/menuscene/startbtn.png\nwait 0.5\n";
    run = game.play(start + "dump " + game.file("run.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    rapidjson::Document afterStart = readDump(game.file("run.json"));
    ASSERT_TRUE(afterStart["state"].HasMember("run"));
    EXPECT_EQ(afterStart["state"]["run"]["stage"].GetInt(), 1);
    EXPECT_EQ(afterStart["state"]["gameData"]["stageNum"].GetInt(), 1);
    EXPECT_THAT(game.settingsFile(), HasSubstr("firststart1 = true"));
    EXPECT_THAT(game.settingsFile(), HasSubstr("selectstagenum = 1"));

    // A second start from stage 1 reports the start again but not the first start.
    run = game.play(start + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string calls = readWholeFile(game.data.file("host-calls.jsonl"));
    auto count = [&](const std::string& text) {
        int n = 0;
        for (size_t at = calls.find(text); at != std::string::npos; at = calls.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"start_1\""), 2);
    EXPECT_EQ(count("\"startfirst_1\""), 1);
    EXPECT_EQ(count("\"upgrade_NORMAL SHURIKEN_6\""), 1);
}

// Every kind of payment, as a player makes it: the price, the goods, the refusal when short, and a
// kill (SIGKILL) inside the save between its statements, after which the file holds all of the
// payment or none of it.
struct PaymentCase {
    const char* name;
    std::function<void(MenuScenario&)> preset;      // a player who can pay
    std::function<void(MenuScenario&)> short_;      // the same player, short of the price
    std::function<std::string(MenuScenario&)> script;
    std::function<void(MenuScenario&)> expectPaid;
    int rows;                                       // values and weapon records the payment changes
};

void setLevel(MenuScenario& g, int type, int level) {
    g.exec("update WEAPONDATATABLE set level = " + std::to_string(level) + " where ID = " + std::to_string(type));
}

// A player whose best stage is `best`, with every weapon that stage unlocks already revealed and the
// rating prompt already answered.
void reachStage(MenuScenario& g, int best) {
    std::ofstream(g.data.file("usersettings.conf"), std::ios::app) << "rateUs = true\n";
    g.setPlayer("PLAYERMAXSTAGE", best);
    for (int type = 0; type <= 21; ++type)
        if (LevelDataUtil::getWeaponUnlockWave(type) <= best)
            g.exec("update WEAPONDATATABLE set unlock = 1 where ID = " + std::to_string(type));
}

std::string storeOffer(MenuScenario& g) {
    const GameRun run = g.play("press texture/menuscene/shopbtn.png\nwait 1\ndump " + g.file("store.json") + "\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    rapidjson::Document doc = readDump(g.file("store.json"));
    float x = 0, y = 0;
    EXPECT_TRUE(doc.IsObject() && findButtonIn(doc["scene"], "SellItemBar", false, x, y));
    return "press texture/menuscene/shopbtn.png\nwait 1\ntap " + std::to_string(x) + " " + std::to_string(y) +
           "\nframes 2\npress " + kYesBtn + "\nframes 2\nquit\n";
}

const std::string kEtcTab = "press texture/menuscene/listboard/typebtn.png\nframes 1\n";
const std::string kReset = "press texture/menuscene/resetbtn.png\nwait 1\n";

const PaymentCase kPayments[] = {
    {"weapon buy", [](MenuScenario&) {}, [](MenuScenario& g) { g.setPlayer("PLAYERSHURIKENFRAGCNT", 0); },
     [](MenuScenario&) { return std::string("press ") + kUpgradeBtn + "\nframes 2\nquit\n"; },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("PLAYERSHURIKENFRAGCNT"), 29);
         EXPECT_EQ(g.weaponLevel(0), 1);
     },
     2},
    {"weapon upgrade",
     [](MenuScenario& g) { setLevel(g, 0, 3), g.setPlayer("PLAYERSHURIKENFRAGCNT", 10); },
     [](MenuScenario& g) { setLevel(g, 0, 3), g.setPlayer("PLAYERSHURIKENFRAGCNT", 3); },
     [](MenuScenario&) { return std::string("press ") + kUpgradeBtn + "\nframes 2\nquit\n"; },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("PLAYERSHURIKENFRAGCNT"), 10 - 4);   // level 3 costs 1 × (1 + 3 × 1.3) = 4.9
         EXPECT_EQ(g.weaponLevel(0), 4);
     },
     2},
    {"arrow", [](MenuScenario& g) { g.setPlayer("GEMCNT", 100); }, [](MenuScenario& g) { g.setPlayer("GEMCNT", 29); },
     [](MenuScenario&) { return kEtcTab + "press " + kUpgradeBtn + "\nframes 2\nquit\n"; },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("GEMCNT"), 70);
         EXPECT_EQ(g.etc("ETCARROWUPGRADE"), 2);
     },
     2},
    {"passive", [](MenuScenario& g) { g.setPlayer("GEMCNT", 500); }, [](MenuScenario& g) { g.setPlayer("GEMCNT", 29); },
     [](MenuScenario&) {
         return kEtcTab + "press " + kUpgradeBtn + "\nframes 2\npress " + kYesBtn + "\nframes 2\nquit\n";
     },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("GEMCNT"), 0);
         EXPECT_EQ(g.etc("ETCTHREEARROWPASSIVE"), 1);
     },
     2},
    {"store offer", [](MenuScenario& g) { g.setPlayer("GEMCNT", 100); }, [](MenuScenario& g) { g.setPlayer("GEMCNT", 99); },
     storeOffer,
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("GEMCNT"), 0);
         EXPECT_EQ(g.player("PLAYERSHURIKENFRAGCNT"), 30 + 500);   // (50 + nothing cleared) × 10
     },
     2},
    {"normal reset",
     [](MenuScenario& g) { reachStage(g, 30), setLevel(g, 0, 5); },
     [](MenuScenario& g) { reachStage(g, 29), setLevel(g, 0, 5); },
     [](MenuScenario&) {
         return kReset + "press texture/menuscene/reset/btn_normal.png\nframes 2\npress " + kYesBtn + "\nframes 2\nquit\n";
     },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("PLAYERSHURIKENFRAGCNT"), 30 + 14);   // 90 % of 1 + 2 + 3 + 4 + 6
         EXPECT_EQ(g.weaponLevel(0), 0);
     },
     2},
    {"premium reset",
     [](MenuScenario& g) { reachStage(g, 30), setLevel(g, 0, 5), g.setPlayer("GEMCNT", 30); },
     [](MenuScenario& g) { reachStage(g, 30), setLevel(g, 0, 5), g.setPlayer("GEMCNT", 29); },
     [](MenuScenario&) {
         return kReset + "press texture/menuscene/reset/btn_premium.png\nframes 2\npress " + kYesBtn +
                "\nframes 2\nquit\n";
     },
     [](MenuScenario& g) {
         EXPECT_EQ(g.player("PLAYERSHURIKENFRAGCNT"), 30 + 16);
         EXPECT_EQ(g.player("GEMCNT"), 0);
         EXPECT_EQ(g.weaponLevel(0), 0);
     },
     3},
};

class MenuPayment : public testing::TestWithParam<PaymentCase> {};

TEST_P(MenuPayment, PaysThePriceForTheGoodsRefusesWhenShortAndIsWholeOrNoneWhenKilled) {
    const PaymentCase& c = GetParam();
    MenuScenario game;
    game.firstLaunch();
    c.preset(game);
    const std::string script = c.script(game);
    const std::string before = game.everything();

    // Killed after every row the game writes in one transaction, the launch count's first: each kill
    // leaves the player as before. The first launch that writes fewer rows is not killed and pays.
    int row = 1;
    GameRun paid;
    for (; row <= 30; ++row) {
        paid = game.play(script, {"SKIRMORA_TEST_KILL_AFTER_ROWS=" + std::to_string(row)});
        if (paid.signal != SIGKILL) break;
        EXPECT_EQ(game.everything(), before) << "half a payment after a kill at row " << row;
    }
    // The launch count's row, then the payment's values and weapon records.
    EXPECT_EQ(row - 1, 1 + c.rows) << "rows killed after";
    ASSERT_EQ(paid.status, 0) << paid.err;
    EXPECT_TRUE(assetProblems(paid.err).empty()) << paid.err;
    c.expectPaid(game);

    MenuScenario poor;
    poor.firstLaunch();
    c.short_(poor);
    const std::string poorBefore = poor.everything();
    const GameRun refused = poor.play(c.script(poor));
    EXPECT_NE(refused.status, 0) << "the payment's last button should not have been there";
    EXPECT_EQ(poor.everything(), poorBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MenuPayment, testing::ValuesIn(kPayments),
                         [](const testing::TestParamInfo<PaymentCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) if (ch == ' ') ch = '_';
                             return name;
                         });

}  // namespace

namespace {

std::string shot(const std::string& name) {
    std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/screenshots");
    return "screenshot " SKIRMORA_BUILD_DIR "/screenshots/" + name + "\n";
}

// The pictures people look at (in <build>/screenshots): the first launch, and a late player (the game
// cleared, every weapon owned at a high level) on each tab of the list board and on the stage wheel.
TEST(MenuScenario, TheMenuOfANewAndOfALatePlayerOnEveryTabAndTheStageWheel) {
    MenuScenario fresh;
    GameRun run = fresh.play(shot("menu_first_launch.png") + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(assetProblems(run.err).empty()) << run.err;

    MenuScenario late;
    late.firstLaunch();
    reachStage(late, 5010);
    late.exec("update WEAPONDATATABLE set level = 40 + ID * 7");
    late.exec("update ETCDATATABLE set DATA = 1 where NAME in ('ETCTHREEARROWPASSIVE', 'ETCKNIFEPOWERPASSIVE')");
    late.exec("update ETCDATATABLE set DATA = 35 where NAME = 'ETCARROWUPGRADE'");
    late.setPlayer("PLAYERSHURIKENFRAGCNT", 1234567);
    late.setPlayer("KNIFEFRAGCNT", 98765);
    late.setPlayer("GEMCNT", 4321);
    const std::string tab = "press texture/menuscene/listboard/typebtn.png\nframes 2\n";
    run = late.play(shot("menu_late_shuriken.png") + tab + shot("menu_late_etc.png") + "dump " + late.file("etc.json") +
                    "\n" + tab + shot("menu_late_knife.png") + "dump " + late.file("knife.json") +
                    "\npress texture/menuscene/startbtn2.png\nwait 1\n" + shot("menu_stage_wheel.png") + "dump " +
                    late.file("wheel.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(assetProblems(run.err).empty()) << run.err;
    EXPECT_EQ(readDump(late.file("etc.json"))["state"]["menu"]["listType"].GetInt(), 2);
    EXPECT_EQ(readDump(late.file("knife.json"))["state"]["menu"]["listType"].GetInt(), 1);
    rapidjson::Document wheel = readDump(late.file("wheel.json"));
    EXPECT_STREQ(wheel["state"]["menu"]["open"].GetString(), "StartPopUp");
    EXPECT_EQ(wheel["state"]["menu"]["selectedStage"].GetInt(), 5001);
    EXPECT_STREQ(wheel["state"]["menu"]["money"][0].GetString(), "1,234,567");
    for (const char* name : {"menu_first_launch.png", "menu_late_shuriken.png", "menu_late_etc.png",
                             "menu_late_knife.png", "menu_stage_wheel.png"})
        EXPECT_TRUE(std::filesystem::exists(std::string(SKIRMORA_BUILD_DIR "/screenshots/") + name)) << name;
}

}  // namespace

namespace {

// Starts the game on `script` and kills it (SIGKILL) after `delayMs` of real time, wherever it is.
int runAndKillAfter(MenuScenario& game, const std::string& script, int delayMs) {
    const std::string path = game.file("killed.txt");
    std::ofstream(path) << MenuScenario::prelude() << script;
    const std::string data = game.data.path();
    const std::string config = writeOfflineConfig(game.work);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execl(SKIRMORA_BINARY, SKIRMORA_BINARY, "--headless", "--data-dir", data.c_str(), "--config", config.c_str(),
              "--script", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

// Upgrades paid one after another, the game killed at arbitrary moments: whatever frame it dies in,
// the fragments left plus the prices of the levels owned are what the player started with.
TEST(MenuScenario, AGameKilledAtAnyMomentWhileUpgradingNeverLosesOrMakesFragments) {
    MenuScenario game;
    game.firstLaunch();
    constexpr long long kStart = 50000000;   // more than every press below can spend
    game.setPlayer("PLAYERSHURIKENFRAGCNT", kStart);
    std::string script;
    for (int i = 0; i < 1500; ++i) script += std::string("press ") + kUpgradeBtn + "\n";
    script += "quit\n";
    int kills = 0;
    std::vector<long long> levels;
    for (int delayMs : {300, 500, 700, 900, 1200}) {   // the first lands around the first presses
        kills += runAndKillAfter(game, script, delayMs) == SIGKILL;
        const long long level = game.weaponLevel(0);
        levels.push_back(level);
        long long spent = 0;
        for (long long i = 0; i < level; ++i) spent += LevelDataUtil::getWeaponUpgradeFragCnt(0, static_cast<int>(i));
        EXPECT_EQ(game.player("PLAYERSHURIKENFRAGCNT") + spent, kStart) << "killed after " << delayMs << " ms at level " << level;
    }
    EXPECT_EQ(kills, 5) << "every run should have been killed before its script ended";
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()) && levels.back() > 0)
        << "the kills should have come while upgrading: " << testing::PrintToString(levels);
}

}  // namespace
