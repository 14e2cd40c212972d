// Knives in a real run: they stick point first, stay put, fall at half speed when their brick dies,
// are caught by the bar and fly again, or are lost below it for good.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/Loadout.h"
#include "support/RunLaunch.h"

namespace {

constexpr int kKnife = 11;
constexpr int kStep = 6;                    // frames between dumps
constexpr int kFirst = 60, kLast = 1854;    // the whole run
constexpr float kKnifeRadius = 27.5f;
// 385; a knife resting on it has its centre one radius higher, at 412.5.
constexpr float kBarTop = 360 + 25;
// Comes to 257.5, and a knife's centre has to be below it when the knife is reported lost.
constexpr float kLossLine = 335 - kKnifeRadius - 50;

std::string str(const rapidjson::Value& v, const char* key) { return v[key].GetString(); }
double num(const rapidjson::Value& v, const char* key) { return v[key].GetDouble(); }

// Ten knives at stage 60, whose bricks take a few knives each; the bar swept across the field now and
// then, so that falling knives are caught at one time and missed at another.
class KnifeRun : public ::testing::Test {
protected:
    // A sweep of the bar that begins at `frame`, from one x to another. Each `from` repeats the
    // previous `to`, because the bar stays where the last sweep left it.
    struct Drag {
        int frame, from, to;
    };
    static constexpr Drag kDrags[] = {{240, 621, 300}, {480, 300, 900}, {720, 900, 500},
                                      {960, 500, 800}, {1200, 800, 200}, {1440, 200, 1000}};
    // The 0.2 seconds of the drag command counted in frames at 60 a second; the two have to change
    // together.
    static constexpr int kDragFrames = 12;

    // Plays the game once for the whole suite. The dump frames and the drags are all registered
    // before launch() runs the script, and the test then only reads the dumps back.
    static void SetUpTestSuite() {
        launch = new RunLaunch(60, 7);
        Loadout loadout;
        loadout.weapons = {{kKnife, 10}};
        launch->with(loadout);
        for (int f = kFirst; f <= kLast; f += kStep) {
            bool dragging = false;
            // No dump is taken strictly inside a drag. For the one at 240 that drops frame 246 and
            // keeps 240 and 252.
            for (const Drag& d : kDrags) dragging = dragging || (f > d.frame && f < d.frame + kDragFrames);
            if (!dragging) frames.push_back(f), launch->at(f);
        }
        for (const Drag& d : kDrags)
            launch->then(d.frame, "drag " + std::to_string(d.from) + " 360 " + std::to_string(d.to) + " 360 0.2",
                         kDragFrames);
        GameRun r = launch->launch();
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() {
        delete launch;
        launch = nullptr;
    }

    static RunLaunch* launch;
    // The dumped frames in ascending order; the test compares each with the one before it.
    static std::vector<int> frames;
};
RunLaunch* KnifeRun::launch = nullptr;
std::vector<int> KnifeRun::frames;

// The brick with stuck knives nearest to `knife`, or null.
const rapidjson::Value* holdingBrick(const rapidjson::Value& run, const rapidjson::Value& knife) {
    const rapidjson::Value* best = nullptr;
    double bestDistance = 1e9;
    for (const rapidjson::Value& brick : run["bricks"].GetArray()) {
        // A knife may lie closer to a brick it is not stuck in, so bricks holding none are passed
        // over. If no brick holds any, the result is null.
        if (brick["stuckKnives"].GetInt() == 0) continue;
        const double d = std::hypot(num(brick, "x") - num(knife, "x"), num(brick, "y") - num(knife, "y"));
        if (d < bestDistance) bestDistance = d, best = &brick;
    }
    return best;
}

// Compares each knife's state in neighbouring dumps and checks what that transition allows,
// counting every kind seen.
TEST_F(KnifeRun, KnivesStickPointFirstFallAtHalfSpeedAndAreCaughtOrLostForGood) {
    int sticks = 0, stays = 0, releases = 0, falls = 0, catches = 0, losses = 0;
    // Indexed by the knife's place in the weapons array, which has to stay the same from dump to
    // dump.
    std::vector<bool> lost(10, false);
    std::vector<double> lostX(10), lostY(10);
    for (size_t n = 1; n < frames.size(); ++n) {
        // False across a drag, where the dumps are 12 frames apart and the distance fallen would
        // be doubled.
        const bool consecutive = frames[n] - frames[n - 1] == kStep;
        const rapidjson::Value& before = launch->run(frames[n - 1]);
        const rapidjson::Value& now = launch->run(frames[n]);
        ASSERT_EQ(now["weapons"].Size(), 10u);
        for (rapidjson::SizeType i = 0; i < 10; ++i) {
            const rapidjson::Value& a = before["weapons"][i];
            const rapidjson::Value& b = now["weapons"][i];
            const std::string was = str(a, "state"), is = str(b, "state");
            const std::string at = "knife " + std::to_string(i) + " at frame " + std::to_string(frames[n]);
            // A lost knife must stay lost at exactly the recorded place. Skipping the rest also
            // means each knife adds to `losses` once at most.
            if (lost[i]) {
                EXPECT_EQ(is, "lost") << at;
                EXPECT_EQ(num(b, "x"), lostX[i]) << at;
                EXPECT_EQ(num(b, "y"), lostY[i]) << at;
                continue;
            }
            if (is == "stuck" && was != "stuck") {
                ++sticks;
                // The tip, along the sprite's rotation, points into the brick that holds it.
                const rapidjson::Value* brick = holdingBrick(now, b);
                ASSERT_NE(brick, nullptr) << at;
                // Rotation is in degrees, with 0 pointing up and 90 to the right, so the tip's
                // direction is (sin r, cos r). A positive dot product with the offset to the
                // brick's centre puts the tip within 90 degrees of it.
                const double r = num(b, "rotation") * M_PI / 180;
                const double dx = num(*brick, "x") - num(b, "x"), dy = num(*brick, "y") - num(b, "y");
                EXPECT_GT(std::sin(r) * dx + std::cos(r) * dy, 0) << at;
            }
            if (is == "stuck" && was == "stuck") {
                ++stays;
                EXPECT_EQ(num(b, "x"), num(a, "x")) << at;
                EXPECT_EQ(num(b, "y"), num(a, "y")) << at;
            }
            // The brick has to be looked up in the earlier dump, the last one that still shows it
            // holding the knife. Its exact position then identifies it among the bricks that
            // remain.
            if (was == "stuck" && is == "falling") {
                ++releases;
                // Its brick is gone from the wave.
                const rapidjson::Value* brick = holdingBrick(before, a);
                ASSERT_NE(brick, nullptr) << at;
                for (const rapidjson::Value& other : now["bricks"].GetArray())
                    EXPECT_FALSE(num(other, "x") == num(*brick, "x") && num(other, "y") == num(*brick, "y")) << at;
            }
            if (is == "falling") {
                EXPECT_NEAR(num(b, "vx"), 0, 1e-3) << at;
                // Half the flying speed of 270, straight down.
                EXPECT_NEAR(num(b, "vy"), -135, 1e-3) << at;
                if (was == "falling" && consecutive) {
                    ++falls;
                    EXPECT_NEAR(num(b, "x"), num(a, "x"), 1e-3) << at;
                    EXPECT_NEAR(num(b, "y") - num(a, "y"), -135.0 * kStep / 60, 1e-3) << at;
                }
            }
            if (was == "falling" && is == "flying") {
                ++catches;
                // At the bar, within its reach, and off upwards at full speed.
                EXPECT_GE(num(a, "y"), kBarTop + kKnifeRadius - 1) << at;
                EXPECT_LE(num(b, "y"), kBarTop + kKnifeRadius + 135.0 * kStep / 60) << at;
                // The bar's position comes from the earlier dump, like the knife's; the reach is
                // 327.5 to either side.
                EXPECT_LE(std::abs(num(a, "x") - num(before, "barX")), 300 + kKnifeRadius) << at;
                EXPECT_GT(num(b, "vy"), 0) << at;
                EXPECT_NEAR(std::hypot(num(b, "vx"), num(b, "vy")), 270, 1e-3) << at;
            }
            if (is == "lost") {
                ++losses;
                lost[i] = true;
                lostX[i] = num(b, "x");
                lostY[i] = num(b, "y");
                EXPECT_LT(lostY[i], kLossLine) << at;
                EXPECT_EQ(num(b, "vx"), 0) << at;
                EXPECT_EQ(num(b, "vy"), 0) << at;
            }
        }
    }
    // These minimums keep the test from passing on a run where the transitions checked above
    // hardly occurred.
    EXPECT_GE(sticks, 5);
    EXPECT_GE(stays, 20);
    EXPECT_GE(releases, 3);
    EXPECT_GE(falls, 20);
    EXPECT_GE(catches, 3);
    EXPECT_GE(losses, 2);
}

}  // namespace
