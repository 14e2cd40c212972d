// Waves and stages in the real game: the stage advances in the frame the wave's last brick dies, the
// preview slides into play over min(stage time, 1 s), a later tenth stage is a boss, stage 5001 is
// the final boss alone, numbers carry "," grouping, and broken shape files do not stop a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/BarSweep.h"
#include "support/GameProcess.h"
#include "support/Loadout.h"
#include "support/RunLaunch.h"

namespace {

constexpr int kFirstPlayFrame = RunLaunch::kStartFrame + 1;

// Enough to break the first stages in seconds: both kinds at level 60, arrows at 20 with triples.
Loadout strongLoadout() {
    Loadout loadout;
    loadout.weapons = {{0, 60}, {11, 60}};
    loadout.arrowLevel = 20;
    loadout.tripleArrow = true;
    return loadout;
}

struct BrickState {
    int type;
    double hp, x, y;
    bool contactOn;
};

std::vector<BrickState> bricksOf(const rapidjson::Value& run, const char* list) {
    std::vector<BrickState> bricks;
    for (const rapidjson::Value& b : run[list].GetArray())
        bricks.push_back({b["type"].GetInt(), b["hp"].GetDouble(), b["x"].GetDouble(), b["y"].GetDouble(),
                          b.HasMember("contactOn") && b["contactOn"].GetBool()});
    return bricks;
}

std::vector<int> typesOf(const std::vector<BrickState>& bricks) {
    std::vector<int> types;
    for (const BrickState& b : bricks) types.push_back(b.type);
    return types;
}

bool containsPlace(const std::vector<BrickState>& bricks, const BrickState& brick) {
    return std::any_of(bricks.begin(), bricks.end(), [&](const BrickState& b) {
        return std::abs(b.x - brick.x) < 1e-3 && std::abs(b.y - brick.y) < 1e-3;
    });
}

std::vector<std::string> labelTexts(const rapidjson::Document& dump, const char* brickClass) {
    std::vector<std::string> texts;
    for (const rapidjson::Value* brick : nodesOfClass(dump, brickClass))
        for (const rapidjson::Value& child : (*brick)["children"].GetArray())
            if (child.HasMember("text")) texts.push_back(child["text"].GetString());
    return texts;
}

}  // namespace

// One seed played twice: first with a dump every 5 frames to find the stage changes, then with a
// dump every frame around the first two of them.
TEST(BrickStages, AdvanceWhenTheWaveIsGoneAndSlideThePreviewInOverTheStageTime) {
    constexpr int kLast = 960;
    RunLaunch coarse(9, 11);
    sweeping(coarse.with(strongLoadout()), kLast).every(kFirstPlayFrame, kLast, 5);
    GameRun run = coarse.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<int> changes;      // the first coarse frame of each new stage
    for (int f = kFirstPlayFrame + 5; f <= kLast && changes.size() < 2; f += 5)
        if (coarse.run(f)["stage"].GetInt() != coarse.run(f - 5)["stage"].GetInt()) changes.push_back(f);
    ASSERT_EQ(changes.size(), 2u) << "the loadout cleared fewer than two stages";

    RunLaunch dense(9, 11);
    sweeping(dense.with(strongLoadout()), kLast);
    for (int f : changes) dense.every(f - 5, f + 70);
    run = dense.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(dense.dumpText(changes[0] - 5), coarse.dumpText(changes[0] - 5)) << "the run is not deterministic";

    int previousChange = RunLaunch::kStartFrame;
    int slidesSeen = 0;
    for (int window : changes) {
        int g = window - 4;     // the frame of the change
        while (g <= window && dense.run(g)["stage"].GetInt() == dense.run(g - 1)["stage"].GetInt()) ++g;
        ASSERT_LE(g, window);
        SCOPED_TRACE("stage change at frame " + std::to_string(g));
        const rapidjson::Value& before = dense.run(g - 1);
        const rapidjson::Value& after = dense.run(g);
        EXPECT_EQ(after["stage"].GetInt(), before["stage"].GetInt() + 1);
        // Up to the frame before, the wave still had bricks (the last ones at 0 die in the change's
        // update); in the change the preview is the wave.
        for (int f = window - 5; f < g; ++f) EXPECT_FALSE(bricksOf(dense.run(f), "bricks").empty()) << f;
        std::vector<BrickState> wave = bricksOf(after, "bricks");
        EXPECT_EQ(typesOf(wave), typesOf(bricksOf(before, "preview")));
        EXPECT_FALSE(bricksOf(after, "preview").empty());
        for (const BrickState& b : wave) EXPECT_FALSE(b.contactOn);
        const int stage = after["stage"].GetInt();
        if (stage % 10 == 0) {
            ASSERT_EQ(wave.size(), 1u);
            EXPECT_GE(wave[0].type, 16);
            EXPECT_LE(wave[0].type, 25);
        }

        // The slide lasts the stage's time, at most one second; hits are off for its first fifth.
        const float slide = std::min((g - previousChange) / 60.0f, 1.0f);
        const int slideFrames = static_cast<int>(std::ceil(slide * 60));
        // Followed while the stage lasts: bricks may break once they take hits again, so the ones
        // left a little after the slide are in place when it is over and on their way halfway.
        const int doneFrame = g + slideFrames + 1;
        if (dense.run(doneFrame + 5)["stage"].GetInt() == stage) {
            std::vector<BrickState> later = bricksOf(dense.run(doneFrame + 5), "bricks");
            std::vector<BrickState> done = bricksOf(dense.run(doneFrame), "bricks");
            std::vector<BrickState> halfway = bricksOf(dense.run(g + slideFrames / 2), "bricks");
            for (const BrickState& b : later) {
                EXPECT_TRUE(containsPlace(done, b)) << b.x << " " << b.y;
                EXPECT_FALSE(containsPlace(halfway, b)) << b.x << " " << b.y;
            }
            for (const BrickState& b : done) EXPECT_TRUE(b.contactOn);
            slidesSeen += !later.empty();
        }
        previousChange = g;
    }
    EXPECT_GT(slidesSeen, 0);
}

// Arrows of a huge level empty a page each: the ninth empty page clears the run, once and for good.
TEST(BrickStages, BreakingTheNinthPageOfTheFinalBossClearsTheRun) {
    Loadout loadout;
    loadout.arrowLevel = 1000000;
    RunLaunch launch(5001, 3);
    launch.with(loadout).every(kFirstPlayFrame, 900, 10).at(1900);
    GameRun run = launch.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    int cleared = -1;
    for (int f = kFirstPlayFrame; f <= 900 && cleared < 0; f += 10)
        if (std::string(launch.run(f)["phase"].GetString()) == "cleared") cleared = f;
    ASSERT_GT(cleared, kFirstPlayFrame) << "the final boss was not broken";
    EXPECT_EQ(launch.run(cleared - 10)["bricks"].Size(), 1u);
    EXPECT_EQ(launch.run(cleared)["bricks"].Size(), 0u);
    EXPECT_EQ(launch.run(cleared)["stage"].GetInt(), 5001);
    EXPECT_STREQ(launch.run(1900)["phase"].GetString(), "cleared");   // the clock running out later changes nothing
    EXPECT_EQ(nodesOfClass(launch.dump(1900), "SolarSystemBrick").size(), 1u);   // it stays, in pieces
}

TEST(BrickStages, TheFinalStageIsTheBossAloneAndNumbersAreGrouped) {
    RunLaunch final(5001, 3);
    final.with(strongLoadout()).at(kFirstPlayFrame);
    GameRun run = final.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Value& state = final.run(kFirstPlayFrame);
    ASSERT_EQ(state["bricks"].Size(), 1u);
    EXPECT_EQ(state["bricks"][0]["type"].GetInt(), 26);
    EXPECT_EQ(state["preview"].Size(), 0u);
    EXPECT_EQ(nodesOfClass(final.dump(kFirstPlayFrame), "SolarSystemBrick").size(), 1u);
    EXPECT_NE(final.dumpText(kFirstPlayFrame).find("bg/bg_solarsystem.png"), std::string::npos);
    const std::regex grouped("[0-9]{1,3}(,[0-9]{3})+");
    for (const std::string& text : labelTexts(final.dump(kFirstPlayFrame), "SolarSystemBrick"))
        EXPECT_TRUE(std::regex_match(text, grouped)) << text;

    RunLaunch late(3600, 3);
    late.with(strongLoadout()).at(kFirstPlayFrame);
    run = late.launch();
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> texts = labelTexts(late.dump(kFirstPlayFrame), "ShapeBrick");
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_TRUE(std::regex_match(text, grouped)) << text;
}

// Every shape file broken in one of four ways: each is reported once, naming it, and the bricks
// that use it stand as boxes while the run goes on to its end.
TEST(BrickStages, BrokenShapeFilesAreReportedOnceAndTheRunGoesOn) {
    namespace fs = std::filesystem;
    TempDir assets, work, data;
    fs::copy(SKIRMORA_BUILD_DIR "/assets", assets.path(), fs::copy_options::recursive);
    const fs::path shapes = fs::path(assets.path()) / "texture/gamescene/brick/phyjson";
    // Every shape file broken, in turn missing, truncated, not JSON or without a polygon.
    const char* const damage[] = {nullptr, "{\"rigidBodies\": [{\"name\": \"boss_0\", \"polygons\": [[",
                                  "\x89PNG not a shape file", "{\"rigidBodies\": [{\"name\": \"x\", \"polygons\": []}]}"};
    std::vector<std::string> broken;
    int n = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(shapes)) broken.push_back(file.path().string());
    std::sort(broken.begin(), broken.end());
    for (const std::string& path : broken) {
        const char* text = damage[n++ % 4];
        if (text) std::ofstream(path) << text;
        else fs::remove(path);
    }
    ASSERT_EQ(broken.size(), 10u);
    Loadout loadout = strongLoadout();
    std::string error;
    ASSERT_TRUE(loadout.writeTo(data.path(), error)) << error;

    // From stage 19: the boss of stage 20 waits in the preview at once, the odd triangle comes in waves.
    std::string script = "frames 61\n";
    for (int leg = 0; leg < 60; ++leg)
        script += leg % 2 ? "drag 1100 360 150 360 0.5\n" : "drag 150 360 1100 360 0.5\n";
    script += "frames 30\ndump " + work.file("end.json") + "\nquit\n";
    GameRun run = runGameBinary({"--headless", "--data-dir", data.path(), "--assets", assets.path(), "--seed", "5",
                                 "--run", "19", "--script", writeTextFile(work, "s.txt", script)},
                                work);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, testing::HasSubstr("box of its picture's size"));
    int reported = 0;
    for (const std::string& path : broken) {
        const size_t at = run.err.find(path);
        if (at == std::string::npos) continue;
        ++reported;
        EXPECT_EQ(run.err.find(path, at + 1), std::string::npos) << path << " reported twice";
    }
    EXPECT_GT(reported, 0) << run.err;
    rapidjson::Document end;
    end.Parse(readWholeFile(work.file("end.json")).c_str());
    ASSERT_TRUE(end.IsObject());
    EXPECT_STREQ(end["state"]["run"]["phase"].GetString(), "over");
    EXPECT_GT(end["state"]["run"]["stage"].GetInt(), 20);
}
