// The balance lab end to end: the real lab binary playing the real game headless.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunRecord.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

GameRun lab(std::vector<std::string> args, const TempDir& logs, const std::vector<std::string>& environment = {}) {
    return runGameBinary(std::move(args), logs, environment, SKIRMORA_LAB_BINARY);
}

std::vector<RunRecord> readRecords(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::vector<RunRecord> records;
    if (!std::getline(in, line)) return records;
    EXPECT_EQ(line, RunRecord::header());
    while (std::getline(in, line)) {
        RunRecord r;
        std::string error;
        EXPECT_TRUE(RunRecord::fromCsv(line, r, error)) << error << ": " << line;
        records.push_back(r);
    }
    return records;
}

rapidjson::Document parse(const std::string& path) {
    rapidjson::Document doc;
    doc.Parse(readWholeFile(path).c_str());
    EXPECT_FALSE(doc.HasParseError()) << path;
    return doc;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Each run of the lab is recorded as the game records a headless run; the shipped game plays the
// recording back to the very dump the lab's game ended with, and the CSV holds the pay that dump shows.
TEST(Lab, EveryRunReplaysToTheSameEndDumpAndPay) {
    TempDir dir;
    const GameRun sweep = lab({"--players", "2", "--runs", "3", "--workers", "2", "--seed", "5", "--replays",
                               dir.file("replays"), "--csv", dir.file("runs.csv")},
                              dir);
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<RunRecord> records = readRecords(dir.file("runs.csv"));
    ASSERT_EQ(records.size(), 6u);
    int replayed = 0;
    for (const RunRecord& r : records) {
        const std::string replay = dir.file("replays/best-value-as_written-p" + std::to_string(r.player) + "-r" +
                                            std::to_string(r.run) + ".txt");
        TempDir logs;
        const GameRun back = runGameBinary({"--headless", "--replay", replay, "--dump", logs.file("end.json")}, logs);
        ASSERT_EQ(back.status, 0) << replay << "\n" << back.err;
        const rapidjson::Document played = parse(replay + ".dump.json"), again = parse(logs.file("end.json"));
        EXPECT_TRUE(played == again) << replay << ": the replay ended elsewhere";
        const auto& end = again["state"]["endScreen"];
        EXPECT_EQ(end["startStage"].GetInt(), r.startStage);
        EXPECT_EQ(end["stage"].GetInt(), r.stage);
        EXPECT_EQ(end["reward"]["shuriken"].GetInt64() + end["bonus"]["shuriken"].GetInt64(), r.earned[0]);
        EXPECT_EQ(end["reward"]["knife"].GetInt64() + end["bonus"]["knife"].GetInt64(), r.earned[1]);
        EXPECT_EQ(end["reward"]["gem"].GetInt64(), r.earned[2]);
        EXPECT_EQ(again["state"]["player"]["knifeFragCnt"].GetInt64(), r.held[1]);
        EXPECT_EQ(again["state"]["player"]["maxStage"].GetInt64(), r.best);
        ++replayed;
    }
    EXPECT_EQ(replayed, 6);
    // The players played on: later runs started from what the earlier ones left.
    EXPECT_GT(records.back().held[0] + records.back().spent[0], 0);
}

// The simulated player's bar earns its keep: on the same seeds, players who drag it clear more stages
// than players who leave it standing where a run starts it, and lose next to none of their weapons.
TEST(Lab, APlayedBarReachesFurtherThanOneStandingStill) {
    TempDir dir;
    auto sweep = [&](const std::string& csv, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--players", "2", "--runs", "3", "--workers", "2", "--seed", "4", "--csv", dir.file(csv)};
        args.insert(args.end(), extra.begin(), extra.end());
        const GameRun run = lab(args, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        return readRecords(dir.file(csv));
    };
    const std::vector<RunRecord> played = sweep("played.csv", {}), still = sweep("still.csv", {"--still-bar"});
    ASSERT_EQ(played.size(), 6u);
    ASSERT_EQ(still.size(), 6u);
    int cleared[2] = {0, 0}, thrown = 0, lost = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        cleared[0] += played[i].stage - played[i].startStage;
        cleared[1] += still[i].stage - still[i].startStage;
        thrown += played[i].weaponsThrown;
        lost += played[i].weaponsLost;
        EXPECT_GT(played[i].weaponsThrown, 0);
    }
    EXPECT_GT(cleared[0], 2 * cleared[1] + 6) << "played " << cleared[0] << ", standing " << cleared[1];
    EXPECT_LE(lost * 10, thrown) << lost << " of " << thrown << " weapons lost";
}

// With the guidance, a new player's first launch is played from the menu: the three steps of the menu's
// guidance (the gift spent on the normal shuriken), the guided run to its end; the launch replays to
// the same end, and the next run starts past the guidance.
TEST(Lab, WithTheGuidanceTheFirstLaunchIsTheGuidedOne) {
    TempDir dir;
    const GameRun sweep = lab({"--players", "1", "--runs", "2", "--with-guidance", "--replays", dir.file("replays"),
                               "--csv", dir.file("runs.csv")},
                              dir);
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<RunRecord> records = readRecords(dir.file("runs.csv"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_GT(records[0].spent[0], 0) << "the guidance's upgrades are the first run's spending";
    EXPECT_GT(records[0].levels[0], 1);
    const std::string replay = dir.file("replays/best-value-as_written-p0-r1.txt");
    TempDir logs;
    const GameRun back = runGameBinary({"--headless", "--replay", replay, "--dump", logs.file("end.json")}, logs);
    ASSERT_EQ(back.status, 0) << back.err;
    const rapidjson::Document played = parse(replay + ".dump.json"), again = parse(logs.file("end.json"));
    EXPECT_TRUE(played == again);
    for (const char* done : {"isPlayingBuyWeapon", "isPlayingGameStart", "isStageSelectAndStart", "isFirstGame"})
        EXPECT_TRUE(again["state"]["tutorial"][done].GetBool()) << done;
    EXPECT_EQ(records[1].startStage, 1);
}

// The CSV follows from the seed alone, not from how the players are spread over workers or machines;
// the shards' CSVs together are the whole sweep and make one report.
TEST(Lab, TheSeedAloneMakesTheCsvAndShardsMergeIntoOneReport) {
    TempDir dir;
    auto sweep = [&](const std::string& csv, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--players", "3", "--runs", "2", "--policy", "cheapest,saver", "--csv", dir.file(csv)};
        args.insert(args.end(), extra.begin(), extra.end());
        const GameRun run = lab(args, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        return readWholeFile(dir.file(csv));
    };
    const std::string wide = sweep("wide.csv", {"--seed", "9", "--workers", "3"});
    const std::string narrow = sweep("narrow.csv", {"--seed", "9", "--workers", "1"});
    const std::string other = sweep("other.csv", {"--seed", "10", "--workers", "3"});
    EXPECT_EQ(wide, narrow);
    EXPECT_NE(wide, other);
    const std::vector<RunRecord> records = readRecords(dir.file("wide.csv"));
    EXPECT_EQ(records.size(), 12u);
    // Every fragment and gem is accounted for: what a player holds after a run is what it held after the
    // one before (a new player: the first launch's gift of 30 shuriken fragments, given once), less what
    // the menu spent, plus the run's pay.
    for (size_t i = 0; i < records.size(); ++i) {
        const RunRecord& r = records[i];
        for (int c = 0; c < 3; ++c) {
            const long long before = r.run == 1 ? (c == 0 ? 30 : 0) : records[i - 1].held[c];
            EXPECT_EQ(before - r.spent[c] + r.earned[c], r.held[c]) << "player " << r.player << " run " << r.run << " currency " << c;
        }
    }

    sweep("shard1.csv", {"--seed", "9", "--workers", "2", "--shard", "1/2"});
    sweep("shard2.csv", {"--seed", "9", "--workers", "2", "--shard", "2/2"});
    std::vector<std::string> whole, shards;
    for (const RunRecord& r : readRecords(dir.file("wide.csv"))) whole.push_back(r.toCsv());
    for (const char* name : {"shard1.csv", "shard2.csv"})
        for (const RunRecord& r : readRecords(dir.file(name))) shards.push_back(r.toCsv());
    std::sort(whole.begin(), whole.end());
    std::sort(shards.begin(), shards.end());
    EXPECT_EQ(shards, whole);

    const GameRun report = lab({"report", "--out", dir.file("report.html"), dir.file("shard1.csv"), dir.file("shard2.csv")}, dir);
    ASSERT_EQ(report.status, 0) << report.err;
    const std::string html = readWholeFile(dir.file("report.html"));
    EXPECT_NE(html.find("12 runs"), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("saver / as written"), std::string::npos);
    // One file that needs nothing else: no scripts, no styles or pictures fetched.
    for (const char* outside : {"<script", "<link", "src=", "url(", "https:"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

TEST(Lab, ABadBalanceFileIsRefusedNamingItsKey) {
    TempDir dir;
    struct Case {
        const char* text;
        const char* said;
    };
    const Case cases[] = {
        {R"({"knife.damageBase": 2, "knife.damgeBase": 1})", "unknown balance key \"knife.damgeBase\""},
        {R"({"knife.damageBase": "2"})", "\"knife.damageBase\": a number is wanted"},
        {R"({"knife.maxCount": 2.5})", "\"knife.maxCount\": a whole number"},
        {R"({"reward.knife.perStages": 0})", "\"reward.knife.perStages\": a whole number from 1"},
        {R"([1, 2])", "one JSON object"},
        {R"({"knife.damageBase": 2,)", "not JSON"},
    };
    for (const Case& c : cases) {
        write(dir.file("balance.json"), c.text);
        std::filesystem::remove(dir.file("runs.csv"));
        const GameRun run = lab({"--players", "1", "--runs", "1", "--balance", dir.file("balance.json"), "--csv", dir.file("runs.csv")}, dir);
        EXPECT_EQ(run.status, 1) << c.text;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.text << "\n" << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("runs.csv"))) << "nothing is played on a bad file";
    }
}

// An empty balance file, or an empty object, plays exactly the game as written on the same seeds.
TEST(Lab, AnEmptyBalanceFileIsTheBalanceAsWritten) {
    TempDir dir;
    write(dir.file("empty.json"), "");
    write(dir.file("object.json"), "{}\n");
    const GameRun run = lab({"--players", "2", "--runs", "2", "--workers", "2", "--balance", dir.file("empty.json"),
                             "--balance", dir.file("object.json"), "--csv", dir.file("files.csv")},
                            dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const GameRun plain = lab({"--players", "2", "--runs", "2", "--workers", "2", "--csv", dir.file("plain.csv")}, dir);
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::map<std::string, std::vector<std::string>> byBalance;
    for (const std::string name : {"files.csv", "plain.csv"})
        for (RunRecord r : readRecords(dir.file(name))) {
            const std::string balance = r.balance;
            r.balance.clear();
            byBalance[balance].push_back(r.toCsv());
        }
    ASSERT_EQ(byBalance.size(), 3u);
    EXPECT_EQ(byBalance["empty.json"].size(), 4u);
    EXPECT_EQ(byBalance["empty.json"], byBalance["as written"]);
    EXPECT_EQ(byBalance["object.json"], byBalance["as written"]);
}

// A balance file reaches the run itself: on the same seeds, every normal knife thrown under a file that
// doubles its damage base and growth hits with twice the damage of its level as written (the knife
// and the arrows' other numbers are those of the rows).
TEST(Lab, ADoubledKnifeHitsTwiceAsHardInTheRun) {
    TempDir dir;
    write(dir.file("knife2.json"), R"({"knife.damageBase": 2, "knife.damageGrowth": 0.6})");
    write(dir.file("empty.json"), "");
    const GameRun run = lab({"--players", "2", "--runs", "3", "--workers", "2", "--start-best", "2", "--balance",
                             dir.file("empty.json"), "--balance", dir.file("knife2.json"), "--dumps", dir.file("dumps"),
                             "--csv", dir.file("runs.csv")},
                            dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, int> knivesSeen;
    for (const RunRecord& r : readRecords(dir.file("runs.csv"))) {
        const std::string name = dir.file("dumps/best-value-" + r.balance + "-p" + std::to_string(r.player) + "-r" +
                                          std::to_string(r.run) + ".dump.json");
        const rapidjson::Document dump = parse(name);
        const float scale = r.balance == "knife2.json" ? 2.0f : 1.0f;
        for (const auto& w : dump["state"]["run"]["weapons"].GetArray()) {
            if (w["type"].GetInt() != 11) continue;
            const float level = static_cast<float>(w["level"].GetInt());
            EXPECT_FLOAT_EQ(w["attackPower"].GetFloat(), scale * 1.0f + scale * 0.3f * (level - 1)) << name;
            ++knivesSeen[r.balance];
        }
    }
    // Both sides threw knives, or the comparison would be empty.
    EXPECT_GT(knivesSeen["empty.json"], 0);
    EXPECT_GT(knivesSeen["knife2.json"], 0);
}

// The lab's players never play in the player's own data directory, even one that exists.
TEST(Lab, StoredPlayerDataIsNeverTouched) {
    TempDir dir;
    const std::string data = dir.file("xdg/skirmora");
    std::filesystem::create_directories(data);
    write(data + "/UserData.sqlite", "the player's own database");
    write(data + "/usersettings.conf", "isFirstGame = false\n");
    const GameRun run = lab({"--players", "1", "--runs", "1", "--csv", dir.file("runs.csv")}, dir,
                            {"XDG_DATA_HOME=" + dir.file("xdg"), "HOME=" + dir.file("home")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readWholeFile(data + "/UserData.sqlite"), "the player's own database");
    EXPECT_EQ(readWholeFile(data + "/usersettings.conf"), "isFirstGame = false\n");
    int entries = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.file("xdg"))) entries += e.is_regular_file();
    EXPECT_EQ(entries, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("home")));
    EXPECT_EQ(readRecords(dir.file("runs.csv")).size(), 1u);
}

}  // namespace
