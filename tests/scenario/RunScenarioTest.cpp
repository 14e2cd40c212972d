#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "support/GameProcess.h"
#include "support/Loadout.h"
#include "support/RunLaunch.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWidth = 1242;

std::string str(const rapidjson::Value& v, const char* key) { return v[key].GetString(); }
double num(const rapidjson::Value& v, const char* key) { return v[key].GetDouble(); }

// A loadout of shurikens and knives at mid levels, the arrows at 10: a run that breaks bricks.
Loadout midLoadout() {
    Loadout loadout;
    loadout.weapons = {{0, 5}, {11, 5}};
    loadout.arrowLevel = 10;
    loadout.maxStage = 30;
    return loadout;
}

// The first dumped frame in [first, last] whose run is in `phase`; -1 if none.
int firstFrameIn(RunLaunch& launch, int first, int last, const char* phase) {
    for (int f = first; f <= last; ++f)
        if (str(launch.run(f), "phase") == phase) return f;
    return -1;
}

std::vector<std::string> timeTexts(const rapidjson::Document& dump) {
    std::vector<std::string> texts;
    for (const rapidjson::Value* clock : nodesOfClass(dump, "LeftTimeLabel"))
        for (const rapidjson::Value& label : (*clock)["children"].GetArray())
            if (label.HasMember("text")) texts.push_back(label["text"].GetString());
    return texts;
}

double nodeX(const rapidjson::Document& dump, const char* className) {
    std::vector<const rapidjson::Value*> nodes = nodesOfClass(dump, className);
    return nodes.empty() ? NAN : (*nodes.front())["position"][0].GetDouble();
}

// Time-out: three launches of one script. Two at one seed must agree byte for byte; another seed
// must play another run.
class TimeOutRun : public ::testing::Test {
protected:
    static constexpr int kEndFirst = 1855, kEndLast = 1866;
    static constexpr int kFrozen = 1890, kSlid = 1950;

    // Drags before the start, during play (+300, then -2000 against the left edge) and after the end.
    static RunLaunch& marked(RunLaunch& launch) {
        launch.with(midLoadout()).at(30).every(55, 65).every(kEndFirst, kEndLast).at(kFrozen).at(kSlid);
        for (int f = 120; f < kEndFirst; f += 240) launch.at(f);
        launch.then(10, "drag 300 700 900 700 0.1", 6).at(20);
        launch.at(700).then(701, "drag 300 700 600 700 0.1", 6).at(710);
        launch.then(711, "drag 1200 700 -800 700 0.1", 6).at(720);
        launch.then(kFrozen, "drag 300 700 900 700 0.1", 6).at(kFrozen + 10);
        return launch;
    }
};

TEST_F(TimeOutRun, EndsInGameOverThirtySecondsAfterItsStartAndSlidesTheFieldAway) {
    RunLaunch a(1, 7);
    GameRun r = marked(a).launch();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(assetProblems(r.err), IsEmpty());

    EXPECT_EQ(str(a.run(30), "phase"), "ready");
    EXPECT_EQ(num(a.run(20), "barX"), 621) << "a drag before the start moved the bar";
    EXPECT_NEAR(num(a.run(710), "barX"), num(a.run(700), "barX") + 300, 1e-3);
    EXPECT_EQ(num(a.run(720), "barX"), 0) << "the bar is held at the left edge";
    EXPECT_EQ(num(a.run(kFrozen + 10), "barX"), num(a.run(kFrozen), "barX")) << "a drag after the end moved the bar";
    EXPECT_FLOAT_EQ(num(a.run(30), "leftTime"), 30.0f);
    const int start = firstFrameIn(a, 55, 65, "playing");
    ASSERT_NE(start, -1) << "the run did not start about 1 s after the scene";
    const int end = firstFrameIn(a, kEndFirst, kEndLast, "over");
    ASSERT_NE(end, -1) << "the run did not end about 30 s after its start";
    // 30 s of 1/60 s frames; float steps may leave one frame's crumb on the clock.
    EXPECT_GE(end - start, 1799);
    EXPECT_LE(end - start, 1801);

    for (int f = kEndFirst; f < end; ++f) EXPECT_GT(num(a.run(f), "leftTime"), 0) << f;
    for (int f : {end, end + 1, kFrozen, kSlid}) {
        EXPECT_EQ(num(a.run(f), "leftTime"), 0) << f;
        EXPECT_EQ(str(a.run(f), "phase"), "over") << f;
    }
    // The clock shows its last value, zero.
    EXPECT_THAT(timeTexts(a.dump(end)), testing::ElementsAre(".", "00", "00"));

    // Frozen: nothing moves between the end and the slide, which comes after 1 s.
    const rapidjson::Value& atEnd = a.run(end);
    const rapidjson::Value& frozen = a.run(kFrozen);
    EXPECT_EQ(atEnd["weapons"], frozen["weapons"]);
    EXPECT_EQ(atEnd["arrows"], frozen["arrows"]);
    EXPECT_EQ(atEnd["bricks"], frozen["bricks"]);
    EXPECT_EQ(num(atEnd, "barX"), num(frozen, "barX"));
    EXPECT_EQ(nodeX(a.dump(kFrozen), "TopBar"), 0);

    const rapidjson::Value& slid = a.run(kSlid);
    EXPECT_NEAR(nodeX(a.dump(kSlid), "TopBar"), -kWidth, 1e-3);
    EXPECT_NEAR(num(slid, "barX"), num(frozen, "barX") - 1.5 * kWidth, 1e-3);
    ASSERT_EQ(slid["bricks"].Size(), frozen["bricks"].Size());
    for (rapidjson::SizeType i = 0; i < slid["bricks"].Size(); ++i)
        EXPECT_NEAR(num(slid["bricks"][i], "x"), num(frozen["bricks"][i], "x") - kWidth, 1e-3);
    ASSERT_EQ(slid["weapons"].Size(), frozen["weapons"].Size());
    for (rapidjson::SizeType i = 0; i < slid["weapons"].Size(); ++i) {
        if (str(frozen["weapons"][i], "state") != "waiting") {
            EXPECT_NEAR(num(slid["weapons"][i], "x"), num(frozen["weapons"][i], "x") - kWidth, 1e-3);
        }
    }

    // The same seed and script again: every dump byte for byte. Another seed: another run.
    RunLaunch b(1, 7);
    ASSERT_EQ(marked(b).launch().status, 0);
    for (int f : a.dumpedFrames()) EXPECT_EQ(a.dumpText(f), b.dumpText(f)) << "frame " << f;
    RunLaunch c(1, 8);
    ASSERT_EQ(marked(c).launch().status, 0);
    int differing = 0;
    for (int f : {120, 600, 1080, 1560}) differing += a.dumpText(f) != c.dumpText(f);
    EXPECT_GT(differing, 0) << "seeds 7 and 8 played the same run";
}

TEST(RunEntry, RefusesAStageOutsideOneTo5001) {
    TempDir work;
    for (const char* bad : {"0", "5002", "-1", "abc", "12x", ""}) {
        GameRun r = runGameBinary({"--headless", "--run", bad}, work);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_THAT(r.err, HasSubstr("--run")) << bad;
        EXPECT_THAT(r.err, HasSubstr("1 to 5001")) << bad;
    }
    GameRun r = runGameBinary({"--headless", "--run"}, work);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("--run needs a value"));
}

// A fresh data directory owns no weapon: nothing is thrown, only arrows fly.
TEST(RunEntry, AFreshPlayerThrowsNoWeapon) {
    RunLaunch launch(9, 3);
    launch.at(150).at(400);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;
    for (int f : {150, 400}) {
        const rapidjson::Value& run = launch.run(f);
        EXPECT_EQ(str(run, "phase"), "playing");
        EXPECT_EQ(run["weapons"].Size(), 0u) << f;
        EXPECT_GT(run["arrows"].Size(), 0u) << f;
    }
    EXPECT_EQ(launch.run(150)["startStage"].GetInt(), 9);
}

// Throws and arrow shots the schedules owe after `updates` frames of 1/60 s: a float timer that
// fires once for every whole interval it holds, the leftover carried over.
int owedShots(float interval, int updates) {
    float timer = 0;
    int shots = 0;
    for (int i = 0; i < updates; ++i) {
        timer += kDt;
        while (timer >= interval) {
            ++shots;
            timer -= interval;
        }
    }
    return shots;
}

// The first column of the first row of `sql` on the data directory's database, as text.
std::string stored(const TempDir& data, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string value = "<none>";
    if (sqlite3_open_v2(data.file("UserData.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Levels of -5 and 10^9, an unlock of 7, a missing weapon row and an arrow level whose rate would not
// be positive: the run starts and plays, the arrow level is read as its first value (reported), the
// huge level throws the ten copies it allows, and no stored value changes.
TEST(RunEntry, OddStoredValuesStartARunAndStayAsTheyAre) {
    Loadout odd;
    odd.weapons = {{0, -5}, {11, 1000000000}, {1, 1, 7}};
    odd.missingWeaponRows = {12};
    odd.arrowLevel = -9;
    RunLaunch launch(1, 2);
    launch.with(odd).at(150).at(400);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("ETCARROWUPGRADE"));
    for (int f : {150, 400}) EXPECT_EQ(str(launch.run(f), "phase"), "playing") << f;
    // Before the first arrow can reach a brick: every arrow shot is in flight, at level 1's rate.
    const rapidjson::Value& early = launch.run(150);
    const int updates = static_cast<int>(std::lround((30.0 - num(early, "leftTime")) / kDt));
    EXPECT_EQ(static_cast<int>(early["arrows"].Size()), owedShots(1 / 2.25f, updates));
    EXPECT_LT(num(launch.run(400), "leftTime"), num(launch.run(150), "leftTime"));
    const rapidjson::Value& weapons = launch.run(400)["weapons"];
    int knives = 0;
    for (const rapidjson::Value& w : weapons.GetArray()) knives += w["type"].GetInt() == 11;
    EXPECT_EQ(knives, LevelDataUtil::getWeaponMaxCount(11));

    const TempDir& data = launch.dataDir();
    EXPECT_EQ(stored(data, "select level from WEAPONDATATABLE where ID = 0"), "-5");
    EXPECT_EQ(stored(data, "select level from WEAPONDATATABLE where ID = 11"), "1000000000");
    EXPECT_EQ(stored(data, "select unlock from WEAPONDATATABLE where ID = 1"), "7");
    EXPECT_EQ(stored(data, "select DATA from ETCDATATABLE where NAME = 'ETCARROWUPGRADE'"), "-9");
    EXPECT_EQ(stored(data, "select level from WEAPONDATATABLE where ID = 12"), "0");   // added, locked
}

// The stages the screenshots show: each draws every picture it names, and stage 9's preview is the
// boss of stage 10.
class StageScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(StageScreenshot, DrawsEveryPictureItNames) {
    const int stage = GetParam();
    RunLaunch launch(stage, 11);
    launch.with(midLoadout()).then(150, "drag 621 500 420 500 0.2", 12).at(240);
    const std::string picture = launch.workDir().file("stage.png");
    launch.screenshot(240, picture);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(assetProblems(r.err), IsEmpty());
    EXPECT_GT(readWholeFile(picture).size(), 100000u) << "no screenshot of stage " << stage;
    const rapidjson::Value& run = launch.run(240);
    EXPECT_EQ(run["stage"].GetInt(), stage);
    if (stage == 9) {
        ASSERT_EQ(run["preview"].Size(), 1u);
        EXPECT_GE(run["preview"][0]["type"].GetInt(), 16);
        EXPECT_LE(run["preview"][0]["type"].GetInt(), 25);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageScreenshot, ::testing::Values(1, 9, 150, 3600, 5001));

struct ScheduleCase {
    const char* name;
    std::vector<Loadout::Weapon> weapons;
    int copies;
    int arrowLevel;
    bool tripleArrow;
    float arrowsPerSecond;
};

class ThrowSchedule : public ::testing::TestWithParam<ScheduleCase> {};

// Stage 3000: no brick dies in the first seconds, so every arrow shot is in flight or stuck.
TEST_P(ThrowSchedule, ThrowsEveryWeaponAndShootsArrowsOnTime) {
    const ScheduleCase& c = GetParam();
    Loadout loadout;
    loadout.weapons = c.weapons;
    loadout.arrowLevel = c.arrowLevel;
    loadout.tripleArrow = c.tripleArrow;
    int copies = 0;
    for (const Loadout::Weapon& w : c.weapons) copies += LevelDataUtil::getWeaponCount(w.type, static_cast<int>(w.level));
    ASSERT_EQ(copies, c.copies);

    const std::vector<int> marks = {70, 80, 95, 110, 130, 160, 190};
    RunLaunch launch(3000, 11);
    launch.with(loadout);
    for (int f : marks) launch.at(f);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;

    const float throwInterval = std::min(1.5f / static_cast<float>(c.copies), 0.3f);
    const float arrowInterval = static_cast<float>(1.0 / static_cast<double>(c.arrowsPerSecond));
    for (int f : marks) {
        const rapidjson::Value& run = launch.run(f);
        ASSERT_EQ(str(run, "phase"), "playing") << f;
        const int updates = static_cast<int>(std::lround((30.0 - num(run, "leftTime")) / kDt));
        ASSERT_EQ(run["weapons"].Size(), static_cast<rapidjson::SizeType>(c.copies));
        int thrown = 0;
        for (const rapidjson::Value& w : run["weapons"].GetArray()) thrown += str(w, "state") != "waiting";
        EXPECT_EQ(thrown, std::min(c.copies, owedShots(throwInterval, updates))) << "after " << updates << " frames";

        int arrows = static_cast<int>(run["arrows"].Size());
        for (const rapidjson::Value& b : run["bricks"].GetArray()) arrows += b["stuckArrows"].GetInt();
        EXPECT_EQ(arrows, owedShots(arrowInterval, updates) * (c.tripleArrow ? 3 : 1)) << "after " << updates << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loadouts, ThrowSchedule,
    ::testing::Values(ScheduleCase{"OneWeaponArrowLevel1", {{0, 1}}, 1, 1, false, 2.25f},
                      ScheduleCase{"TenWeaponsArrowLevel20Triple", {{0, 10}}, 10, 20, true, 7.0f},
                      ScheduleCase{"TwentyWeaponsArrowLevel40", {{0, 10}, {11, 10}}, 20, 40, false, 12.0f},
                      ScheduleCase{"TwentyWeaponsArrowLevel100Triple", {{0, 10}, {11, 10}}, 20, 100, true, 12.0f}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

// One weapon record as two consecutive frames see it.
struct WeaponStep {
    const rapidjson::Value& before;
    const rapidjson::Value& after;
    float barX;
};

double speedOf(const rapidjson::Value& w) { return std::hypot(num(w, "vx"), num(w, "vy")); }

// Three shurikens and three knives, the bar moved 120 to the right once all are out, so the weapons
// meet it off-centre; then every frame for 10 s.
class Flight : public ::testing::Test {
protected:
    static constexpr int kFirst = 161, kLast = 760;

    static void SetUpTestSuite() {
        launch = new RunLaunch(1, 5);
        Loadout loadout;
        loadout.weapons = {{0, 3}, {11, 3}};
        launch->with(loadout).then(155, "drag 621 360 741 360 0.1", 6).every(kFirst, kLast);
        GameRun r = launch->launch();
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() {
        delete launch;
        launch = nullptr;
    }

    // Every weapon seen in two consecutive frames, both in `state`.
    static std::vector<WeaponStep> steps(const char* state) {
        std::vector<WeaponStep> found;
        for (int f = kFirst + 1; f <= kLast; ++f) {
            const rapidjson::Value& before = launch->run(f - 1)["weapons"];
            const rapidjson::Value& after = launch->run(f)["weapons"];
            for (rapidjson::SizeType i = 0; i < after.Size(); ++i)
                if (str(before[i], "state") == state && str(after[i], "state") == state)
                    found.push_back({before[i], after[i], static_cast<float>(num(launch->run(f - 1), "barX"))});
        }
        return found;
    }
    static float speedOfType(int type) { return type == 11 ? 270.0f : 250.0f; }

    static RunLaunch* launch;
};
RunLaunch* Flight::launch = nullptr;

TEST_F(Flight, AFlyingWeaponMovesItsSpeedTimesTheFrameTimeAndKeepsItsSpeedThroughBounces) {
    int free = 0, bounces = 0, wrongSpeed = 0, wrongStep = 0;
    std::string firstWrong;
    for (int f = kFirst + 1; f <= kLast; ++f) {
        const rapidjson::Value& runBefore = launch->run(f - 1);
        const rapidjson::Value& runAfter = launch->run(f);
        for (rapidjson::SizeType i = 0; i < runAfter["weapons"].Size(); ++i) {
            const rapidjson::Value& a = runBefore["weapons"][i];
            const rapidjson::Value& b = runAfter["weapons"][i];
            if (str(a, "state") != "flying" || str(b, "state") != "flying") continue;
            const int type = b["type"].GetInt();
            if (std::abs(speedOf(b) - speedOfType(type)) > 1e-3 && wrongSpeed++ == 0)
                firstWrong = "frame " + std::to_string(f) + " weapon " + std::to_string(i) + " speed " +
                             std::to_string(speedOf(b));
            // Speeds are set anew every frame, so their last float bits may flicker.
            const bool sameVelocity =
                std::abs(num(a, "vx") - num(b, "vx")) <= 1e-3 && std::abs(num(a, "vy") - num(b, "vy")) <= 1e-3;
            bounces += !sameVelocity;
            // A step in which its body saw no contact callback.
            if (a["contacts"].GetInt64() != b["contacts"].GetInt64()) continue;
            ++free;
            const bool stepped = sameVelocity && std::abs(num(b, "x") - num(a, "x") - num(b, "vx") * kDt) <= 1e-3 &&
                                 std::abs(num(b, "y") - num(a, "y") - num(b, "vy") * kDt) <= 1e-3;
            if (!stepped && wrongStep++ == 0) ADD_FAILURE() << "frame " << f << " weapon " << i << " strays";
        }
    }
    EXPECT_EQ(wrongSpeed, 0) << "first: " << firstWrong;
    EXPECT_EQ(wrongStep, 0);
    EXPECT_GT(free, 2000);
    EXPECT_GT(bounces, 10);
}

// Off the bar a weapon leaves at 70° × its offset from the bar's centre over the half-width (300):
// not the mirror of how it came.
TEST_F(Flight, TheBarSendsAWeaponOffByItsDistanceFromTheCentre) {
    int barBounces = 0, slanted = 0;
    for (const WeaponStep& s : steps("flying")) {
        if (num(s.before, "vy") >= 0 || num(s.after, "vy") <= 0 || num(s.after, "y") > 500) continue;
        ++barBounces;
        const double angle = std::atan2(num(s.after, "vx"), num(s.after, "vy")) * 180.0 / M_PI;
        // The contact comes inside the step, somewhere between the two frames' places.
        const double a1 = 70.0 * (num(s.before, "x") - s.barX) / 300.0;
        const double a2 = 70.0 * (num(s.after, "x") - s.barX) / 300.0;
        EXPECT_GE(angle, std::min(a1, a2) - 0.5);
        EXPECT_LE(angle, std::max(a1, a2) + 0.5);
        const double mirror = std::atan2(num(s.before, "vx"), -num(s.before, "vy")) * 180.0 / M_PI;
        slanted += std::abs(angle - mirror) > 5;
    }
    EXPECT_GE(barBounces, 2);
    EXPECT_GT(slanted, 0) << "every bar bounce was a mirror";
}

}  // namespace
