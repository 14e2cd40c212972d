// The end of a run in the real game: the result and clear screens pay what the stages of the run are
// worth, save it at once and once, record the best with its save point, and the bonus adds its shown
// multiple once; the pause screen freezes the run and home leaves it without pay; the banners follow
// the stage count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "common/platform/StaticUtils.h"
#include "support/BarSweep.h"
#include "support/GameProcess.h"
#include "support/Loadout.h"
#include "support/RunLaunch.h"

namespace {

using testing::IsEmpty;

constexpr int kEnd = RunLaunch::kStartFrame + 1800;   // a timed-out run has ended by the next frame
constexpr int kOpen = kEnd + 10;                      // the result screen is up
constexpr int kEntered = kEnd + 180;                  // its entrance is over
constexpr float kWidth = 1242, kHeight = 2208;
constexpr const char* kPauseBtn = "texture/gamescene/ui/puase_btn.png";

// Triple arrows that empty any brick and four strong weapons: with the bar sweeping, a run from stage 1
// clears more than ten stages.
Loadout breaking(long long best) {
    Loadout loadout;
    loadout.weapons = {{0, 60}, {1, 60}, {2, 60}, {11, 60}};
    loadout.arrowLevel = 1000000;
    loadout.tripleArrow = true;
    loadout.maxStage = best;
    return loadout;
}

constexpr int kBefore = 30;     // a dump before the run: the player's data as the run found it

long long had(RunLaunch& launch, const char* field) {
    return launch.dump(kBefore)["state"]["player"][field].GetInt64();
}

Loadout idle(long long best) {
    Loadout loadout;
    loadout.maxStage = best;
    return loadout;
}

std::map<std::string, long long> playerRows(const std::string& dataDir) {
    std::map<std::string, long long> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir + "/UserData.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT NAME, DATA FROM PLAYERDATATABLE", -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = sqlite3_column_int64(stmt, 1);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// An integer of "usersettings.conf", if the file has the key.
std::optional<long long> setting(const std::string& dataDir, const std::string& key) {
    const std::string text = readWholeFile(dataDir + "/usersettings.conf");
    const std::string mark = "\n" + key + " = ";
    const size_t at = ("\n" + text).find(mark);
    if (at == std::string::npos) return std::nullopt;
    return std::stoll(text.substr(at + mark.size() - 1));
}

int hostCallCount(const std::string& dataDir, const std::string& method) {
    const std::string log = readWholeFile(dataDir + "/host-calls.jsonl");
    int count = 0;
    for (size_t at = log.find("\"method\":\"" + method + "\""); at != std::string::npos;
         at = log.find("\"method\":\"" + method + "\"", at + 1))
        ++count;
    return count;
}

void presetSelectStage(const RunLaunch& launch, int stage) {
    writeTextFile(launch.dataDir(), "usersettings.conf", "selectstagenum = " + std::to_string(stage) + "\n");
}

const rapidjson::Value& endScreen(RunLaunch& launch, int frame) {
    static const rapidjson::Value none;
    const rapidjson::Document& doc = launch.dump(frame);
    if (!doc.IsObject() || !doc["state"].HasMember("endScreen")) {
        ADD_FAILURE() << "no endScreen section at frame " << frame;
        return none;
    }
    return doc["state"]["endScreen"];
}

// The fragments of every stage cleared from `start` to `stage` - 1 and 5 gems per stage beyond `best`.
struct Pay {
    long long shuriken = 0, knife = 0, gem = 0;
};
Pay stagePay(int first, int last, long long best) {
    Pay pay;
    for (int s = first; s <= last; ++s) {
        pay.shuriken += LevelDataUtil::getShurikenFlagClearReward(s);
        pay.knife += LevelDataUtil::getKnifeFlagClearReward(s);
        if (s > best) pay.gem += 5;
    }
    return pay;
}

std::vector<std::string> textsUnder(const rapidjson::Document& dump, const char* className) {
    std::vector<std::string> texts;
    for (const rapidjson::Value* root : nodesOfClass(dump, className)) {
        std::vector<const rapidjson::Value*> found;
        findNodes(*root, [](const rapidjson::Value& n) { return n.HasMember("text"); }, found);
        for (const rapidjson::Value* n : found) texts.push_back((*n)["text"].GetString());
    }
    return texts;
}

const rapidjson::Value* buttonWithPicture(const rapidjson::Document& dump, const std::string& picture) {
    std::vector<const rapidjson::Value*> found;
    findNodes(dump["scene"], [&](const rapidjson::Value& n) {
        return n.HasMember("picture") && n["picture"].GetString() == picture;
    }, found);
    return found.empty() ? nullptr : found.front();
}

// The pictures of the run, the end screen left out, whose centres lie on screen (positions summed down
// the tree; hidden and transparent nodes draw nothing).
void runPicturesOnScreen(const rapidjson::Value& node, float x, float y, std::vector<std::string>& out) {
    const std::string cls = node.HasMember("class") ? node["class"].GetString() : "";
    if (cls == "ResultLayer" || cls == "ClearLayer") return;
    if (node.HasMember("visible") && !node["visible"].GetBool()) return;
    if (node.HasMember("position")) x += node["position"][0].GetFloat(), y += node["position"][1].GetFloat();
    const bool drawn = !node.HasMember("opacity") || node["opacity"].GetInt() > 0;
    if (drawn && node.HasMember("picture") && x >= 0 && x <= kWidth && y >= 0 && y <= kHeight)
        out.push_back(node["picture"].GetString());
    if (node.HasMember("children"))
        for (const rapidjson::Value& child : node["children"].GetArray()) runPicturesOnScreen(child, x, y, out);
}

std::vector<std::string> runPicturesOnScreen(const rapidjson::Document& dump) {
    std::vector<std::string> pictures;
    runPicturesOnScreen(dump["scene"], 0, 0, pictures);
    return pictures;
}

// ---- The result screen's pay, best and save point ----

struct ResultCase {
    const char* name;
    int start;
    long long best;
    bool breaks;        // arrows that clear stages, or none at all
};

class ResultPay : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultPay, PaysTheClearedStagesAndRecordsAndSavesTheBestWithItsSavePoint) {
    const ResultCase c = GetParam();
    RunLaunch launch(c.start, 5);
    launch.with(c.breaks ? breaking(c.best) : idle(c.best)).at(kBefore).at(kEnd).at(kOpen).at(kEntered);
    if (c.breaks) sweeping(launch, kEnd - 30);
    presetSelectStage(launch, 7);
    GameRun run = launch.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(assetProblems(run.err), IsEmpty());

    const rapidjson::Value& screen = endScreen(launch, kOpen);
    ASSERT_TRUE(screen.IsObject());
    EXPECT_STREQ(screen["screen"].GetString(), "result");
    EXPECT_EQ(screen["screensOpened"].GetInt(), 1);
    const int stage = screen["stage"].GetInt();
    EXPECT_EQ(stage, launch.run(kOpen)["stage"].GetInt());
    EXPECT_EQ(screen["startStage"].GetInt(), c.start);
    if (c.breaks) EXPECT_GT(stage, c.start + 5) << "the run cleared too little to tell";

    const Pay pay = stagePay(c.start, stage - 1, c.best);
    EXPECT_EQ(screen["reward"]["shuriken"].GetInt64(), pay.shuriken);
    EXPECT_EQ(screen["reward"]["knife"].GetInt64(), pay.knife);
    EXPECT_EQ(screen["reward"]["gem"].GetInt64(), pay.gem);
    EXPECT_TRUE(screen["reward"]["saved"].GetBool());

    // The database holds the pay and the best; the settings the save point of a new best only.
    std::map<std::string, long long> rows = playerRows(launch.dataDir().path());
    EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], had(launch, "shurikenFragCnt") + pay.shuriken);
    EXPECT_EQ(rows["KNIFEFRAGCNT"], had(launch, "knifeFragCnt") + pay.knife);
    EXPECT_EQ(rows["GEMCNT"], had(launch, "gemCnt") + pay.gem);
    const long long score = stage - 1;
    const bool newBest = score > c.best;
    EXPECT_EQ(rows["PLAYERMAXSTAGE"], newBest ? score : c.best);
    EXPECT_EQ(setting(launch.dataDir().path(), "selectstagenum"), newBest ? (score / 10) * 10 + 1 : 7);
    EXPECT_EQ(hostCallCount(launch.dataDir().path(), "submitScore"), 1);
    EXPECT_NE(readWholeFile(launch.dataDir().file("host-calls.jsonl"))
                  .find("\"submitScore\",\"args\":[\"tarvolk.skirmora.leaderboard.best_stage\"," +
                        std::to_string(newBest ? score : c.best) + "]"),
              std::string::npos);

    // On screen: the score, the best, and the counters at their rewards (a zero shows "0").
    const std::vector<std::string> texts = textsUnder(launch.dump(kEntered), "ResultLayer");
    auto shows = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_THAT(texts, testing::Contains(StaticUtils::numCovertDotString(score)));
    EXPECT_THAT(texts, testing::Contains("BEST " + StaticUtils::numCovertDotString(newBest ? score : c.best)));
    // What the big number is, and the badge of a new best only.
    EXPECT_THAT(texts, testing::Contains("STAGES CLEARED"));
    EXPECT_EQ(shows("NEW BEST!"), newBest);
    EXPECT_THAT(textsUnder(launch.dump(kEntered), "GetItemPlusLabel"),
                testing::IsSupersetOf({StaticUtils::numCovertDotString(pay.shuriken),
                                       StaticUtils::numCovertDotString(pay.knife), StaticUtils::numCovertDotString(pay.gem)}));

    // Behind the screen the field is gone, the debris of its last effects and banners with it: only
    // the bottom strip stays. A breaking run ends with smoke and fragments in the air.
    if (c.breaks)
        EXPECT_THAT(runPicturesOnScreen(launch.dump(kEnd)), testing::Contains(testing::HasSubstr("effect/broken/")));
    EXPECT_THAT(runPicturesOnScreen(launch.dump(kEntered)), testing::Each(testing::HasSubstr("bg/bottom_")));
}

INSTANTIATE_TEST_SUITE_P(Runs, ResultPay,
                         testing::Values(ResultCase{"FromOneWithNoBest", 1, 0, true},
                                         ResultCase{"FromTheSavePointBelowTheBest", 21, 100, true},
                                         ResultCase{"FromTheSavePointPastTheBestMidway", 21, 24, true},
                                         ResultCase{"TheFinalBossUnbrokenIsABestOf5000", 5001, 0, false},
                                         ResultCase{"NothingClearedPaysNothing", 3, 50, false}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

// ---- The bonus ----

// Then the link buttons open the maker's three pages and the menu button leaves the run for the menu.
TEST(ResultBonus, AddsTheShownMultipleOnceAndNothingForLaterTaps) {
    RunLaunch launch(1, 5);
    const float btnY = kHeight / 2 - 370 - 80 + 110;   // bottom-aligned with the hidden bonus icon
    sweeping(launch, kEnd - 30);
    launch.with(breaking(0))
        .at(kBefore)
        .at(kEntered)
        .then(kEntered, "press texture/gamescene/ui/result/btn_shuriken.png", 1)
        .at(kEntered + 1)
        .then(kEntered + 1, "tap " + std::to_string(kWidth / 2 - 180) + " " + std::to_string(btnY), 1)
        .at(kEntered + 2)
        .then(kEntered + 2, "tap " + std::to_string(kWidth / 2 + 180) + " " + std::to_string(btnY), 1)
        .at(kEntered + 60)
        .then(kEntered + 60, "press texture/gamescene/ui/result/moregamesbtn.png", 1)
        .then(kEntered + 61, "press texture/gamescene/ui/result/youtubebtn.png", 1)
        .then(kEntered + 62, "press texture/gamescene/ui/result/facebookbtn.png", 1)
        .then(kEntered + 63, "press texture/gamescene/ui/result/upgradebtn.png", 1)
        .at(kEntered + 100);
    GameRun run = launch.launch();
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document& before = launch.dump(kEntered);
    const rapidjson::Value* shurikenBtn = buttonWithPicture(before, "texture/gamescene/ui/result/btn_shuriken.png");
    ASSERT_NE(shurikenBtn, nullptr);
    EXPECT_NEAR((*shurikenBtn)["position"][0].GetDouble(), kWidth / 2 - 180, 1e-3);
    EXPECT_NEAR((*shurikenBtn)["position"][1].GetDouble(), btnY, 1e-3);

    const rapidjson::Value& screen = endScreen(launch, kEntered);
    const long long reward = screen["reward"]["shuriken"].GetInt64();
    const int multiple = screen["shurikenMultiple"].GetInt();
    ASSERT_GT(reward, 0);
    // The multiple shown on the button is the one paid.
    std::vector<const rapidjson::Value*> labels;
    findNodes(*shurikenBtn, [](const rapidjson::Value& n) { return n.HasMember("text"); }, labels);
    std::vector<std::string> shown;
    for (const rapidjson::Value* l : labels) shown.push_back((*l)["text"].GetString());
    EXPECT_THAT(shown, testing::Contains("x" + std::to_string(multiple)));

    const rapidjson::Value& taken = endScreen(launch, kEntered + 1);
    EXPECT_EQ(taken["bonusKind"].GetInt(), 0);
    EXPECT_EQ(taken["bonus"]["shuriken"].GetInt64(), reward * multiple);
    EXPECT_EQ(taken["bonus"]["knife"].GetInt64(), 0);
    EXPECT_TRUE(taken["bonus"]["saved"].GetBool());
    for (int f : {kEntered + 2, kEntered + 60}) EXPECT_EQ(endScreen(launch, f)["bonus"], taken["bonus"]) << f;
    // Under the counters the total held after the bonus; before it, no total.
    auto totals = [&](int f) {
        std::vector<std::string> found;
        for (const std::string& t : textsUnder(launch.dump(f), "ResultLayer"))
            if (t.rfind("TOTAL ", 0) == 0) found.push_back(t);
        return found;
    };
    EXPECT_TRUE(totals(kEntered).empty());
    EXPECT_EQ(totals(kEntered + 60), std::vector<std::string>{"TOTAL " + StaticUtils::numCovertDotString(
                                                                   launch.dump(kEntered + 60)["state"]["player"]["shurikenFragCnt"].GetInt64())});

    std::map<std::string, long long> rows = playerRows(launch.dataDir().path());
    EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], had(launch, "shurikenFragCnt") + reward * (1 + multiple));
    EXPECT_EQ(rows["KNIFEFRAGCNT"], had(launch, "knifeFragCnt") + screen["reward"]["knife"].GetInt64());
    // One bonus event; the menu that takes over may send its own (the splash's launch event).
    const std::string calls = readWholeFile(launch.dataDir().file("host-calls.jsonl"));
    EXPECT_EQ(calls.find("\"get_bonus_"), calls.rfind("\"get_bonus_"));
    EXPECT_NE(calls.find("\"get_bonus_shuriken\""), std::string::npos);
    EXPECT_EQ(hostCallCount(launch.dataDir().path(), "goUrlLink"), 3);
    EXPECT_FALSE(launch.dump(kEntered + 100)["state"].HasMember("run")) << "the menu has taken over";
    const rapidjson::Value& beforeLeaving = launch.dump(kEntered + 60)["state"]["player"];
    EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], beforeLeaving["shurikenFragCnt"].GetInt64()) << "leaving pays nothing more";
    EXPECT_EQ(rows["KNIFEFRAGCNT"], beforeLeaving["knifeFragCnt"].GetInt64());
    EXPECT_EQ(rows["GEMCNT"], beforeLeaving["gemCnt"].GetInt64());
}

// ---- Killed at once ----

// The pay is on disk the frame after the screen opened: nothing waits for a later frame or the exit.
TEST(ResultSave, AKillOneFrameAfterTheScreenOpensLosesNothing) {
    RunLaunch probe(21, 5);
    probe.with(breaking(24)).at(kBefore).every(kEnd - 5, kEnd + 5);
    sweeping(probe, kEnd - 30);
    ASSERT_EQ(probe.launch().status, 0);
    int opened = -1;
    for (int f = kEnd - 5; f <= kEnd + 5 && opened < 0; ++f)
        if (probe.dump(f)["state"].HasMember("endScreen")) opened = f;
    ASSERT_GT(opened, 0) << "no result screen around frame " << kEnd;
    const rapidjson::Value& paid = endScreen(probe, opened);

    TempDir data, work;
    std::string error;
    ASSERT_TRUE(breaking(24).writeTo(data.path(), error)) << error;
    const std::string mark = work.file("opened.json");
    // The probe's script, its dumps written elsewhere, up to the dump of the frame after the screen
    // opened, which marks the moment; then time runs on until the kill.
    std::string lines = readWholeFile(probe.workDir().file("run.txt"));
    const std::string markLine = "dump " + probe.dumpPath(opened + 1) + "\n";
    ASSERT_NE(lines.find(markLine), std::string::npos);
    // The longest wait a script takes: headless, with nothing in flight, frames of a still end screen
    // run as fast as the machine allows. 600 s of them pass in a few milliseconds, which a loaded
    // machine let the game finish before this test saw the mark; a million seconds take seconds.
    lines = lines.substr(0, lines.find(markLine)) + "dump " + mark + "\nwait 1000000\n";
    for (size_t at = lines.find(probe.workDir().path()); at != std::string::npos; at = lines.find(probe.workDir().path()))
        lines.replace(at, probe.workDir().path().size(), work.path() + "probe-");
    const std::string script = writeTextFile(work, "kill.txt", lines);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        const int log = open(work.file("kill-stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devNull, 1);
        dup2(log, 2);
        execl(SKIRMORA_BINARY, SKIRMORA_BINARY, "--headless", "--data-dir", data.path().c_str(), "--seed", "5", "--run",
              "21", "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(mark)) << "the game never reached the screen:\n"
                                               << readWholeFile(work.file("kill-stderr.txt"));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed, with status "
                                     << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ":\n"
                                     << readWholeFile(work.file("kill-stderr.txt"));

    std::map<std::string, long long> rows = playerRows(data.path());
    EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], had(probe, "shurikenFragCnt") + paid["reward"]["shuriken"].GetInt64());
    EXPECT_EQ(rows["KNIFEFRAGCNT"], had(probe, "knifeFragCnt") + paid["reward"]["knife"].GetInt64());
    EXPECT_EQ(rows["GEMCNT"], had(probe, "gemCnt") + paid["reward"]["gem"].GetInt64());
    EXPECT_EQ(rows["PLAYERMAXSTAGE"], paid["bestAfter"].GetInt64());
    EXPECT_GT(paid["bestAfter"].GetInt64(), 24);
    EXPECT_EQ(setting(data.path(), "selectstagenum"), paid["selectStageNum"].GetInt());
}

// ---- Killed after every commit ----

// What a kill can leave of the end screen's work: the player's rows and the stage select's save point.
struct Stored {
    std::map<std::string, long long> rows;
    std::optional<long long> savePoint;
    bool operator==(const Stored& other) const { return rows == other.rows && savePoint == other.savePoint; }
};

Stored storedNow(const RunLaunch& launch) {
    return {playerRows(launch.dataDir().path()), setting(launch.dataDir().path(), "selectstagenum")};
}

// The game killed right after its first commit (a database commit or a settings write), then after
// its second, and so on until a launch runs to its end, each from the same player: every kill must
// leave one of `allowed`, the states the uninterrupted run passes through. Answers how many kills
// left each allowed state, in its order.
std::vector<int> killAfterEveryCommit(RunLaunch& launch, const std::vector<Stored>& allowed, const char* what) {
    std::vector<int> found(allowed.size(), 0);
    int kills = 0, halfDone = 0;
    for (int n = 1; n <= 60; ++n) {
        presetSelectStage(launch, 7);
        const GameRun run = launch.launch({"SKIRMORA_TEST_KILL_AFTER_COMMITS=" + std::to_string(n)});
        if (run.signal != SIGKILL) {
            EXPECT_EQ(run.status, 0) << what << " after " << n << " commits: " << run.err;
            break;
        }
        ++kills;
        const Stored now = storedNow(launch);
        const auto at = std::find(allowed.begin(), allowed.end(), now);
        if (at == allowed.end()) {
            ++halfDone;
            std::string rows;
            for (const auto& [name, value] : now.rows) rows += name + "=" + std::to_string(value) + " ";
            ADD_FAILURE() << what << ": killed after commit " << n << ", the data is in no state the run passes: "
                          << rows << "selectstagenum=" << now.savePoint.value_or(-1);
        } else {
            ++found[static_cast<size_t>(at - allowed.begin())];
        }
    }
    std::string tally;
    for (int count : found) tally += " " + std::to_string(count);
    std::printf("kill sweep, %s: %d kills, %d in no state of the run; kills per state in order:%s\n", what, kills,
                halfDone, tally.c_str());
    return found;
}

// The reward, the new best and then the save point: a kill between any two commits leaves nothing
// paid, or the reward with its best, or that and the save point; never the reward without the best,
// which would count the same stages as records again next run.
TEST(ResultSave, AKillAfterAnyCommitLeavesTheRewardAndTheBestTogether) {
    RunLaunch launch(21, 5);
    launch.with(breaking(24)).at(kOpen);
    sweeping(launch, kEnd - 30);
    // A first launch gives its gift; the launches measured here come later and give none.
    ASSERT_EQ(launch.launch().status, 0);
    presetSelectStage(launch, 7);
    ASSERT_EQ(launch.launch().status, 0);
    const Stored paid = storedNow(launch);
    const rapidjson::Value& screen = endScreen(launch, kOpen);
    ASSERT_TRUE(screen.IsObject());
    ASSERT_GT(screen["bestAfter"].GetInt64(), 24) << "the run must set a new best";
    ASSERT_GT(screen["reward"]["gem"].GetInt64(), 0);

    Loadout start = breaking(24);
    Stored nothing{{{"PLAYERSHURIKENFRAGCNT", start.shurikenFragCnt}, {"KNIFEFRAGCNT", start.knifeFragCnt},
                    {"GEMCNT", start.gemCnt}, {"PLAYERMAXSTAGE", 24}}, 7};
    Stored withoutSavePoint = paid;
    withoutSavePoint.savePoint = 7;
    const std::vector<int> found = killAfterEveryCommit(launch, {nothing, withoutSavePoint, paid}, "result screen");
    EXPECT_GT(found[0], 0) << "no kill before the pay";
    EXPECT_GT(found[1], 0) << "no kill between the pay and the save point";
    EXPECT_GT(found[2], 0) << "no kill after the save point";
}

// The clear screen stores the final block's reward and the best of a first clear: together or not at
// all.
TEST(ClearPay, AKillAfterAnyCommitLeavesTheRewardAndTheFinalBestTogether) {
    constexpr int kCleared = 1000;
    RunLaunch launch(5001, 3);
    launch.with(breaking(0)).at(kCleared);
    ASSERT_EQ(launch.launch().status, 0);       // the first launch's gift, as above
    presetSelectStage(launch, 7);
    ASSERT_EQ(launch.launch().status, 0);
    const rapidjson::Value& screen = endScreen(launch, kCleared);
    ASSERT_TRUE(screen.IsObject());
    ASSERT_TRUE(screen["firstClear"].GetBool());
    const Stored cleared = storedNow(launch);
    ASSERT_EQ(cleared.rows.at("PLAYERMAXSTAGE"), 5010);

    Stored nothing{{{"PLAYERSHURIKENFRAGCNT", 0}, {"KNIFEFRAGCNT", 0}, {"GEMCNT", 0}, {"PLAYERMAXSTAGE", 0}}, 7};
    ASSERT_EQ(cleared.savePoint, 7) << "a clear writes no save point";
    const std::vector<int> found = killAfterEveryCommit(launch, {nothing, cleared}, "clear screen");
    EXPECT_GT(found[0], 0) << "no kill before the pay";
    EXPECT_GT(found[1], 0) << "no kill after the pay";
}

// ---- The clear screen ----

TEST(ClearPay, AFirstClearPaysTheFinalBlockWithItsExtraOnceAndASecondClearNoExtra) {
    constexpr int kCleared = 1000;      // the boss falls well before (see the brick scenarios)
    constexpr int kClearedStep = 30;
    struct Clear {
        long long best, gemsBefore;
        bool first;
    };
    for (const Clear clear : {Clear{0, 0, true}, Clear{5010, 40, false}}) {
        Loadout loadout = breaking(clear.best);
        loadout.gemCnt = clear.gemsBefore;
        loadout.shurikenFragCnt = 3;
        loadout.threeTimeBar = true;   // a shield still up when the boss falls
        RunLaunch launch(5001, 3);
        launch.with(loadout)
            .at(kBefore)
            .every(RunLaunch::kStartFrame, kCleared, kClearedStep)
            .at(kCleared)
            .then(kCleared, "press texture/gamescene/ui/result/moregamesbtn.png", 1)
            .at(kCleared + 600);
        presetSelectStage(launch, 7);
        ASSERT_EQ(launch.launch().status, 0);
        const rapidjson::Value& screen = endScreen(launch, kCleared);
        ASSERT_TRUE(screen.IsObject());
        EXPECT_STREQ(screen["screen"].GetString(), "clear");
        EXPECT_EQ(screen["firstClear"].GetBool(), clear.first);
        const Pay block = stagePay(5001, 5010, 1 << 30);
        EXPECT_EQ(block.shuriken, 5011);
        EXPECT_EQ(screen["reward"]["shuriken"].GetInt64(), block.shuriken);
        EXPECT_EQ(screen["reward"]["knife"].GetInt64(), block.knife);
        EXPECT_EQ(screen["reward"]["gem"].GetInt64(), clear.first ? 100 : 0);

        std::map<std::string, long long> rows = playerRows(launch.dataDir().path());
        EXPECT_EQ(had(launch, "gemCnt"), clear.gemsBefore);
        EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], had(launch, "shurikenFragCnt") + 5011);
        EXPECT_EQ(rows["KNIFEFRAGCNT"], 5011);
        EXPECT_EQ(rows["GEMCNT"], clear.gemsBefore + (clear.first ? 100 : 0));
        EXPECT_EQ(rows["PLAYERMAXSTAGE"], 5010);
        EXPECT_EQ(setting(launch.dataDir().path(), "selectstagenum"), 7) << "a clear writes no save point";
        EXPECT_EQ(hostCallCount(launch.dataDir().path(), "submitScore"), 0);
        EXPECT_EQ(hostCallCount(launch.dataDir().path(), "goUrlLink"), 0) << "the clear screen's links only click";
        EXPECT_EQ(endScreen(launch, kCleared + 600)["screensOpened"].GetInt(), 1);
        // Once the field has slid away (1.3 s after the clear) only the dying boss and the bottom strip
        // may show behind the screen: not the shield, though it still has seconds to live.
        int cleared = -1;
        for (int f = RunLaunch::kStartFrame; f <= kCleared && cleared < 0; f += kClearedStep)
            if (std::string(launch.run(f)["phase"].GetString()) == "cleared") cleared = f;
        ASSERT_GT(cleared, 0);
        ASSERT_LT(cleared + 3 * kClearedStep, RunLaunch::kStartFrame + 7 * 60) << "the shield was gone already";
        for (const std::string& picture : runPicturesOnScreen(launch.dump(cleared + 3 * kClearedStep)))
            EXPECT_THAT(picture, testing::AnyOf(testing::HasSubstr("bg/bottom_"), testing::HasSubstr("solarsystem")));
        // The celebration of a first clear covers the screen for a while.
        const std::vector<std::string> texts = textsUnder(launch.dump(kCleared), "ClearLayer");
        EXPECT_THAT(texts, testing::Contains("FINAL"));
        EXPECT_THAT(texts, testing::Contains("CLEAR"));
    }
}

// ---- Pause ----

double leftTime(RunLaunch& launch, int frame) { return launch.run(frame)["leftTime"].GetDouble(); }

// Everything animated under the run: every node's position, scale and opacity, in tree order.
std::string animatedState(const rapidjson::Document& dump) {
    std::string out;
    std::vector<const rapidjson::Value*> nodes;
    findNodes(dump["scene"], [](const rapidjson::Value& n) { return n.HasMember("position"); }, nodes);
    for (const rapidjson::Value* n : nodes) {
        if (n->HasMember("class") && std::string((*n)["class"].GetString()) == "PauseLayer") break;
        out += std::to_string((*n)["position"][0].GetDouble()) + "," + std::to_string((*n)["position"][1].GetDouble()) + "," +
               std::to_string((*n)["scale"][0].GetDouble()) + "," + std::to_string((*n)["opacity"].GetInt()) + ";";
    }
    return out;
}

TEST(PauseScreen, FreezesTheClockTheCountdownAndEveryAnimationUntilResume) {
    constexpr int kPause = RunLaunch::kStartFrame + 1560;   // 4 s left: the countdown blinks
    RunLaunch launch(9, 5);
    sweeping(launch, kPause - 30);
    launch.with(breaking(0))
        .at(kPause)
        .then(kPause, std::string("press ") + kPauseBtn, 1)
        .at(kPause + 1)
        .at(kPause + 61)
        .then(kPause + 61, "press texture/gamescene/ui/pause/resumebtn.png", 1)
        .at(kPause + 72);
    GameRun run = launch.launch();
    ASSERT_EQ(run.status, 0) << run.err;

    EXPECT_LT(leftTime(launch, kPause), 5.0);
    const double frozen = leftTime(launch, kPause + 1);
    EXPECT_EQ(nodesOfClass(launch.dump(kPause + 1), "PauseLayer").size(), 1u);
    EXPECT_EQ(leftTime(launch, kPause + 61), frozen);
    EXPECT_EQ(animatedState(launch.dump(kPause + 1)), animatedState(launch.dump(kPause + 61)));
    EXPECT_EQ(launch.run(kPause + 1)["bricks"], launch.run(kPause + 61)["bricks"]);

    EXPECT_TRUE(nodesOfClass(launch.dump(kPause + 72), "PauseLayer").empty());
    EXPECT_NEAR(leftTime(launch, kPause + 72), frozen - 10.0 / 60, 1.5 / 60);
    EXPECT_STREQ(launch.run(kPause + 72)["phase"].GetString(), "playing");
}

// Home with 0.1 s left: the slide to the menu takes 0.3 s, and the run must not end on the way.
TEST(PauseScreen, HomeWithATenthOfASecondLeftPaysAndSavesNothing) {
    constexpr int kPause = kEnd - 7;
    Loadout loadout = breaking(0);
    loadout.shurikenFragCnt = 11;
    RunLaunch launch(1, 5);
    sweeping(launch, kPause - 30);
    launch.with(loadout)
        .at(kBefore)
        .then(kPause, std::string("press ") + kPauseBtn, 1)
        .at(kPause + 1)
        .then(kPause + 1, "press texture/gamescene/ui/pause/homebtn.png", 1)
        .then(kPause + 2, "tap " + std::to_string(kWidth / 2 + 250) + " " + std::to_string(kHeight / 2), 1)
        .at(kPause + 5)
        .at(kPause + 90);
    presetSelectStage(launch, 7);
    GameRun run = launch.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(leftTime(launch, kPause + 1), 0.1, 0.04);
    EXPECT_STREQ(launch.run(kPause + 1)["phase"].GetString(), "playing");
    EXPECT_FALSE(launch.dump(kPause + 5)["state"].HasMember("endScreen"));
    EXPECT_FALSE(launch.dump(kPause + 90)["state"].HasMember("run")) << "the menu has taken over";
    EXPECT_FALSE(launch.dump(kPause + 90)["state"].HasMember("endScreen"));
    EXPECT_EQ(hostCallCount(launch.dataDir().path(), "submitScore"), 0);
    std::map<std::string, long long> rows = playerRows(launch.dataDir().path());
    EXPECT_EQ(rows["PLAYERSHURIKENFRAGCNT"], had(launch, "shurikenFragCnt"));
    EXPECT_GE(had(launch, "shurikenFragCnt"), 11);
    EXPECT_EQ(rows["KNIFEFRAGCNT"], 0);
    EXPECT_EQ(rows["GEMCNT"], 0);
    EXPECT_EQ(rows["PLAYERMAXSTAGE"], 0);
    EXPECT_EQ(setting(launch.dataDir().path(), "selectstagenum"), 7);
}

// ---- Banners ----

struct Banners {
    int stage;
    std::vector<std::string> cards;   // each card's texts, joined by "|"
    int bossIcons;
};

Banners bannersAt(RunLaunch& launch, int frame) {
    Banners seen{launch.run(frame)["stage"].GetInt(), {}, 0};
    for (const rapidjson::Value* layer : nodesOfClass(launch.dump(frame), "SituationUiLayer")) {
        if (!layer->HasMember("children")) continue;
        for (const rapidjson::Value& banner : (*layer)["children"].GetArray()) {
            const std::string picture = banner.HasMember("picture") ? banner["picture"].GetString() : "";
            if (picture == "texture/gamescene/ui/bossicon.png") ++seen.bossIcons;
            if (picture != "texture/gamescene/ui/noticebg.png") continue;
            std::vector<const rapidjson::Value*> texts;
            findNodes(banner, [](const rapidjson::Value& n) { return n.HasMember("text"); }, texts);
            std::string card;
            for (const rapidjson::Value* t : texts) card += std::string(card.empty() ? "" : "|") + (*t)["text"].GetString();
            seen.cards.push_back(card);
        }
    }
    return seen;
}

// From stage 19: clearing 19 past a best of 15 shows the record card, and stage 20 begins with the
// boss banner; clearing 20 shows the checkpoint card "20" beside the record card and stage 21 no boss
// banner. With a best of 25 the same stages show the boss banner alone.
TEST(Banners, FollowTheClearedStageTheBestAndTheBossStages) {
    constexpr int kStep = 6, kLast = RunLaunch::kStartFrame + 1 + kStep * 90;   // a dumped frame, 9 s in
    for (const long long best : {15LL, 25LL}) {
        RunLaunch launch(19, 5);
        sweeping(launch.with(breaking(best)), kLast).every(RunLaunch::kStartFrame + 1, kLast, kStep);
        ASSERT_EQ(launch.launch().status, 0);
        std::map<int, std::vector<std::string>> cardsByStage;   // the cards seen while each stage ran
        std::map<int, int> bossIconsByStage;
        int previousIcons = 0;
        for (int f = RunLaunch::kStartFrame + 1; f <= kLast; f += kStep) {
            const Banners seen = bannersAt(launch, f);
            for (const std::string& card : seen.cards) {
                std::vector<std::string>& cards = cardsByStage[seen.stage];
                if (std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
            }
            if (seen.bossIcons > previousIcons) bossIconsByStage[seen.stage] += seen.bossIcons - previousIcons;
            previousIcons = seen.bossIcons;
        }
        ASSERT_GE(launch.run(kLast)["stage"].GetInt(), 22) << "the run cleared too little to tell";
        SCOPED_TRACE("best " + std::to_string(best));
        EXPECT_EQ(bossIconsByStage[20], 1);
        EXPECT_EQ(bossIconsByStage[21], 0);
        EXPECT_EQ(bossIconsByStage[22], 0);
        if (best == 15) {
            EXPECT_THAT(cardsByStage[20], testing::ElementsAre("NEW RECORD!|5"));
            EXPECT_THAT(cardsByStage[21], testing::UnorderedElementsAre("NEW RECORD!|5", "NEW CHECKPOINT!|20"));
        } else {
            EXPECT_THAT(cardsByStage[20], IsEmpty());
            EXPECT_THAT(cardsByStage[21], IsEmpty());
        }
    }
}

}  // namespace
