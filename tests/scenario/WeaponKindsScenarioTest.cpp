// Every thrown weapon kind in a real run, one launch per kind with only that kind owned, dumped every
// frame for a few seconds; each case reads the one observation that proves its kind's effect from the
// dump's weapons and bricks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/BarSweep.h"
#include "support/Loadout.h"
#include "support/RunLaunch.h"

namespace {

using Value = rapidjson::Value;

double num(const Value& v, const char* key) { return v[key].GetDouble(); }
int integer(const Value& v, const char* key) { return v[key].GetInt(); }
std::string str(const Value& v, const char* key) { return v[key].GetString(); }
double distance(const Value& a, const Value& b) {
    return std::hypot(num(a, "x") - num(b, "x"), num(a, "y") - num(b, "y"));
}
bool near(double a, double b, double tolerance = 1e-3) { return std::abs(a - b) <= tolerance; }

// The frames of one launch and what changed between them.
class Series {
public:
    Series(RunLaunch& launch, int first, int last, int step) : first(first), last(last), step(step), launch(launch) {}

    const int first, last, step;     // dumps at first, first + step, ... last
    const Value& run(int f) { return launch.run(f); }
    const Value& weapon(int f, int i) { return run(f)["weapons"][static_cast<rapidjson::SizeType>(i)]; }
    std::string state(int f, int i) { return str(weapon(f, i), "state"); }
    int weaponCnt() { return static_cast<int>(run(first)["weapons"].Size()); }

    // A brick whose hit points fell from the dump before `f` to the dump of `f` (matched by place).
    struct Drop {
        const Value* brick;
        double amount;
    };
    std::vector<Drop> drops(int f) {
        std::vector<Drop> found;
        if (f <= first) return found;
        for (const Value& before : run(f - step)["bricks"].GetArray())
            for (const Value& now : run(f)["bricks"].GetArray())
                if (num(before, "x") == num(now, "x") && num(before, "y") == num(now, "y") &&
                    num(now, "hp") < num(before, "hp") - 1e-6)
                    found.push_back({&now, num(before, "hp") - num(now, "hp")});
        return found;
    }
    // Bricks of `f` that lost `amount` or a whole multiple of it (two effects in one frame).
    std::vector<const Value*> dropsOf(int f, double amount) {
        std::vector<const Value*> found;
        for (const Drop& d : drops(f)) {
            const double times = std::round(d.amount / amount);
            if (times >= 1 && near(d.amount, times * amount, 1e-3 * std::max(1.0, amount))) found.push_back(d.brick);
        }
        return found;
    }
    // Frames at which weapon `i` changed into `to` (from anything else).
    std::vector<int> entering(int i, const std::string& to) {
        std::vector<int> frames;
        for (int f = first + step; f <= last; f += step)
            if (state(f, i) == to && state(f - step, i) != to) frames.push_back(f);
        return frames;
    }
    // The brick nearest to `weapon` at `f`.
    const Value* nearestBrick(int f, const Value& weapon) {
        const Value* best = nullptr;
        for (const Value& brick : run(f)["bricks"].GetArray())
            if (!best || distance(brick, weapon) < distance(*best, weapon)) best = &brick;
        return best;
    }

private:
    RunLaunch& launch;
};

// Beyond this centre distance a weapon's body cannot be touching a brick (its radius plus the half
// diagonal of the largest plain brick, 320 × 160).
constexpr double kTouchReach = 45 + 179;

// A brick took `power`: it lost that much, or all it had left.
bool tookDamage(const Series::Drop& d, double power) {
    return near(d.amount, power, 1e-3 * power) || (num(*d.brick, "hp") == 0 && d.amount < power);
}

constexpr int kFirstFrame = 130;

// The bar steps aside once the first weapons are up, so that nothing keeps bouncing straight up and
// down between the bar's middle and the same brick.
void stepAside(RunLaunch& launch) { launch.then(120, "drag 621 360 690 360 0.1", 6); }
void stayPut(RunLaunch&) {}

struct KindCase {
    const char* name;
    std::vector<Loadout::Weapon> weapons;
    int stage;
    unsigned seed;
    int lastFrame;
    std::function<void(Series&)> check;
    int step = 1;       // frames between dumps
    std::function<void(RunLaunch&)> bar = stepAside;
    int firstFrame = kFirstFrame;
};

// A direct hit of a shuriken kind: the frame its contacts rose a brick lost exactly its damage.
int directHits(Series& s, int i) {
    int hits = 0;
    for (int f = s.first + 1; f <= s.last; ++f) {
        const double power = num(s.weapon(f, i), "attackPower");
        if (integer(s.weapon(f, i), "contacts") > integer(s.weapon(f - 1, i), "contacts") && !s.dropsOf(f, power).empty())
            ++hits;
    }
    return hits;
}

// Frames at which a knife stuck and, one frame later, its brick took its damage.
int stickHits(Series& s, int i) {
    int hits = 0;
    for (int f : s.entering(i, "stuck")) {
        if (f + 1 > s.last) continue;
        const double power = num(s.weapon(f, i), "attackPower");
        const Value* holder = s.nearestBrick(f, s.weapon(f, i));
        for (const Value* hit : s.dropsOf(f + 1, power))
            if (holder && num(*hit, "x") == num(*holder, "x") && num(*hit, "y") == num(*holder, "y")) ++hits;
    }
    return hits;
}

// Between two frames without a contact a flying weapon moves its speed's worth.
void checkSpeed(Series& s, double speed) {
    int steps = 0;
    for (int f = s.first + 1; f <= s.last; ++f) {
        const Value& a = s.weapon(f - 1, 0);
        const Value& b = s.weapon(f, 0);
        if (str(a, "state") != "flying" || str(b, "state") != "flying") continue;
        if (integer(a, "contacts") != integer(b, "contacts")) continue;
        if (integer(s.weapon(f > s.first + 1 ? f - 2 : f - 1, 0), "contacts") != integer(a, "contacts")) continue;
        ++steps;
        EXPECT_NEAR(distance(a, b), speed / 60, 1e-2) << "frame " << f;
    }
    EXPECT_GE(steps, 60);
}

void checkFireShuriken(Series& s) {
    int blasts = 0;
    for (int f = s.first + 1; f < s.last; ++f) {
        const Value& w = s.weapon(f, 0);
        if (integer(w, "contacts") <= integer(s.weapon(f - 1, 0), "contacts")) continue;
        for (const Value* brick : s.dropsOf(f + 1, num(w, "attackPower")))
            if (distance(*brick, s.weapon(f + 1, 0)) > kTouchReach && distance(*brick, w) <= 165 + 179) ++blasts;
    }
    EXPECT_GE(blasts, 1) << "no brick out of the shuriken's reach took a blast a frame after a hit";
}

// Five copies; sampled every 10 frames over the whole run. Each copy grows at most eleven times,
// and one that has goes on hitting bricks without growing.
void checkGrow(Series& s) {
    int done = 0;
    for (int i = 0; i < s.weaponCnt(); ++i) {
        const double origin = num(s.weapon(s.first + 100, i), "attackPower");
        int grownAt = -1;
        for (int f = s.first; f <= s.last; f += s.step) {
            const int grow = integer(s.weapon(f, i), "growCnt");
            EXPECT_LE(grow, 11);
            if (grow == 11 && grownAt < 0) grownAt = f;
        }
        if (grownAt < 0 || grownAt + 100 > s.last) continue;
        int laterHits = 0;
        // Its last growth takes 0.25 s to show.
        const double size = num(s.weapon(grownAt + 20, i), "scale");
        EXPECT_GT(size, 2);
        for (int f = grownAt + 20; f <= s.last; f += s.step) {
            const Value& w = s.weapon(f, i);
            EXPECT_EQ(num(w, "scale"), size) << "copy " << i << " at " << f;
            EXPECT_NEAR(num(w, "attackPower"), origin * 2.1, 1e-3 * origin) << "copy " << i << " at " << f;
            for (const Series::Drop& d : s.drops(f)) laterHits += d.amount >= origin * 2.1 - 1e-3 && distance(*d.brick, w) < kTouchReach + 200;
        }
        EXPECT_GE(laterHits, 1) << "copy " << i << " hit nothing after its last growth";
        ++done;
    }
    EXPECT_GE(done, 1) << "no copy grew eleven times";
}

void checkThunderShuriken(Series& s) {
    int strikes = 0;
    for (int f = s.first + 1; f + 14 <= s.last; ++f) {
        const Value& w = s.weapon(f, 0);
        if (integer(w, "contacts") <= integer(s.weapon(f - 1, 0), "contacts")) continue;
        const double power = num(w, "attackPower");
        for (int later = f + 12; later <= f + 14; ++later)
            for (const Value* brick : s.dropsOf(later, power))
                if (distance(*brick, s.weapon(later, 0)) > kTouchReach) ++strikes;
    }
    EXPECT_GE(strikes, 1) << "no other brick was struck 0.2 s after a hit";
}

void checkGhost(Series& s) {
    int inside = 0, hurt = 0;
    for (int f = s.first + 1; f <= s.last; ++f) {
        const Value& w = s.weapon(f, 0);
        if (str(w, "state") != "flying") continue;
        const Value* brick = s.nearestBrick(f, w);
        if (brick && distance(*brick, w) < 40) ++inside;
    }
    hurt = directHits(s, 0);
    EXPECT_GE(inside, 3) << "it never flew through a brick";
    EXPECT_GE(hurt, 2);
}

// Every `interval` frames of flight the kind's counter rises by one, and bricks took exactly the
// weapon's damage in frames when its body touched nothing.
void checkPeriodic(Series& s, const char* counter, int interval) {
    const int a = s.first + 60, b = s.last;
    const int rises = integer(s.weapon(b, 0), counter) - integer(s.weapon(a, 0), counter);
    EXPECT_NEAR(rises, (b - a) / interval, 1);
    int untouchedHits = 0;
    for (int f = a; f <= b; ++f) {
        if (integer(s.weapon(f, 0), "contacts") != integer(s.weapon(f - 2, 0), "contacts")) continue;
        untouchedHits += static_cast<int>(s.dropsOf(f, num(s.weapon(f, 0), "attackPower")).size());
    }
    EXPECT_GE(untouchedHits, 1);
}

// Each brick hit fills one bead in the update after it; the seventh sets off, in that update, a blast
// that every brick of the field takes, and the count starts again (a second hit of the same frame is
// the new count's first bead).
void checkRosary(Series& s) {
    int beads = 0, blasts = 0;
    for (int i = 0; i < s.weaponCnt(); ++i) {
        for (int f = s.first + 2; f <= s.last; ++f) {
            const Value& w = s.weapon(f, i);
            const Value& before = s.weapon(f - 1, i);
            const int skills = integer(w, "skillCnt") - integer(before, "skillCnt");
            const int filled = integer(w, "filledCnt") - integer(before, "filledCnt") + 7 * skills;
            if (filled <= 0) continue;
            beads += filled;
            const double power = num(w, "attackPower");
            int hits = 0;
            for (const Series::Drop& d : s.drops(f - 1))
                hits += distance(*d.brick, s.weapon(f - 1, i)) < kTouchReach && tookDamage(d, power);
            EXPECT_EQ(filled, hits) << "copy " << i << " at " << f;
            if (skills == 0) continue;
            EXPECT_EQ(skills, 1) << "copy " << i << " at " << f;
            EXPECT_LT(integer(w, "filledCnt"), filled) << "the count went on past seven at " << f;
            ++blasts;
            const std::vector<Series::Drop> blasted = s.drops(f);
            EXPECT_EQ(blasted.size(), s.run(f - 1)["bricks"].Size()) << "a brick of the field took no blast at " << f;
            double farthest = 0;
            for (const Series::Drop& d : blasted) {
                EXPECT_TRUE(tookDamage(d, power)) << "a brick lost " << d.amount << " at " << f;
                farthest = std::max(farthest, distance(*d.brick, w));
            }
            EXPECT_GT(farthest, 500) << "the blast at " << f << " stayed near the shuriken";
        }
        EXPECT_EQ(integer(s.weapon(s.last, i), "skillCnt"), blasts);
    }
    EXPECT_GE(blasts, 1) << "no rosary reached its seventh bead";
    EXPECT_GE(beads, 7);
}

void checkHoming(Series& s) {
    int aimed = 0, withTarget = 0;
    for (int f = s.first + 20; f <= s.last; ++f) {
        const Value& w = s.weapon(f, 0);
        EXPECT_NE(str(w, "state"), "lost");
        if (str(w, "state") == "waiting") continue;
        EXPECT_GE(num(w, "y"), 360) << "frame " << f;
        if (!w["hasTarget"].GetBool()) continue;
        ++withTarget;
        bool living = false;
        for (const Value& brick : s.run(f)["bricks"].GetArray())
            living = living || (num(brick, "x") == num(w, "targetX") && num(brick, "y") == num(w, "targetY"));
        EXPECT_TRUE(living) << "frame " << f;
        const double dx = num(w, "targetX") - num(w, "x"), dy = num(w, "targetY") - num(w, "y");
        const double cosine = (dx * num(w, "vx") + dy * num(w, "vy")) / std::hypot(dx, dy) / std::hypot(num(w, "vx"), num(w, "vy"));
        aimed += cosine > 0.99;
    }
    EXPECT_GE(withTarget, 100);
    EXPECT_GE(aimed, withTarget * 8 / 10);
}

void checkFireKnife(Series& s) {
    int blasts = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            if (f + 1 > s.last) continue;
            const double power = num(s.weapon(f, i), "attackPower");
            for (const Value* brick : s.dropsOf(f + 1, power))
                if (distance(*brick, s.weapon(f, i)) > kTouchReach && distance(*brick, s.weapon(f, i)) < 495 + 179) ++blasts;
        }
    EXPECT_GE(blasts, 1);
}

void checkDrill(Series& s) {
    int stuckTicks = 0, releases = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            int end = f;
            while (end < s.last && s.state(end + 1, i) == "stuck") ++end;
            const int ticks = integer(s.weapon(end, i), "drillCnt") - integer(s.weapon(f, i), "drillCnt");
            EXPECT_NEAR(ticks, (end - f) / 12, 1) << "knife " << i << " stuck at " << f;
            stuckTicks += ticks;
            if (end + 30 > s.last || s.state(end + 1, i) != "falling") continue;
            ++releases;
            EXPECT_FALSE(s.weapon(end + 1, i)["drilling"].GetBool());
            EXPECT_EQ(integer(s.weapon(end + 30, i), "drillCnt"), integer(s.weapon(end, i), "drillCnt"));
        }
    EXPECT_GE(stuckTicks, 3);
    EXPECT_GE(releases, 1);
}

void checkThunderKnife(Series& s) {
    int strikes = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            if (f + 140 > s.last) continue;
            const int started = integer(s.weapon(f + 1, i), "strikeCnt") - integer(s.weapon(f, i), "strikeCnt");
            const int others = static_cast<int>(s.run(f)["bricks"].Size()) - 1;
            EXPECT_EQ(started, std::min(10, others)) << "knife " << i << " at " << f;
            // One strike every 0.2 s, the first 0.2 s after the stick effect: a brick out of the
            // knife's reach takes its damage at each of those frames (other copies may add more).
            const double power = num(s.weapon(f, i), "attackPower");
            int landed = 0;
            for (int k = 0; k < started; ++k) {
                bool struck = false;
                for (int g = f + 12 * (k + 1); g <= f + 12 * (k + 1) + 2; ++g)
                    for (const Value* brick : s.dropsOf(g, power)) struck = struck || distance(*brick, s.weapon(g, i)) > kTouchReach;
                landed += struck;
            }
            EXPECT_GE(landed, started - 1) << "knife " << i << " at " << f;
            strikes += started;
        }
    EXPECT_GE(strikes, 2);
}

void checkPoseidon(Series& s) {
    int columnHits = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            if (f + 1 > s.last) continue;
            const Value& w = s.weapon(f, i);
            for (const Value* brick : s.dropsOf(f + 1, num(w, "attackPower")))
                if (distance(*brick, w) > kTouchReach && std::abs(num(*brick, "x") - num(w, "x")) < 45 + 160 + 60 &&
                    num(*brick, "y") < num(w, "y"))
                    ++columnHits;
        }
    EXPECT_GE(columnHits, 1);
}

void checkCurse(Series& s) {
    int doubled = 0, cursed = 0;
    for (int f = s.first + 1; f <= s.last; ++f)
        for (const Series::Drop& d : s.drops(f)) {
            if (!(*d.brick)["cursed"].GetBool()) continue;
            ++cursed;
            // Arrows deal 1 here; on a cursed brick every hit counts twice.
            doubled += near(std::fmod(d.amount, 2), 0);
        }
    EXPECT_GE(doubled, 1) << "no arrow hit a cursed brick";
    EXPECT_EQ(doubled, cursed);
}

void checkBeam(Series& s) {
    int beams = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            if (f + 60 > s.last) continue;
            const int before = integer(s.weapon(f, i), "beamTickCnt");
            EXPECT_EQ(integer(s.weapon(f + 1, i), "beamTickCnt") - before, 1);
            EXPECT_EQ(integer(s.weapon(f + 50, i), "beamTickCnt") - before, 9);
            EXPECT_EQ(integer(s.weapon(f + 60, i), "beamTickCnt") - before, 10);
            ++beams;
        }
    EXPECT_GE(beams, 1);
}

// Weapon 0 is the normal shuriken; its first brick hit after the buff is doubled, once.
void checkPowerBuff(Series& s) {
    int doubledHits = 0, buffs = 0;
    const double own = num(s.weapon(s.last, 0), "attackPower");
    for (int f = s.first + 1; f <= s.last; ++f) {
        const Value& w = s.weapon(f, 0);
        const Value& before = s.weapon(f - 1, 0);
        buffs += w["fireBuff"].GetBool() && !before["fireBuff"].GetBool();
        EXPECT_TRUE(s.dropsOf(f, 4 * own).empty()) << "a fourfold hit at " << f;
        if (!before["fireBuff"].GetBool() || w["fireBuff"].GetBool()) continue;
        // The buff went out with this hit.
        EXPECT_FALSE(s.dropsOf(f, 2 * own).empty()) << "frame " << f;
        EXPECT_NEAR(num(w, "attackPower"), own, 1e-6);
        ++doubledHits;
    }
    EXPECT_GE(buffs, 1);
    EXPECT_GE(doubledHits, 1);
}

void checkNuclear(Series& s) {
    int clears = 0;
    for (int i = 0; i < s.weaponCnt(); ++i)
        for (int f : s.entering(i, "stuck")) {
            if (f + 5 > s.last) continue;
            EXPECT_EQ(s.state(f + 1, i), "lost");
            EXPECT_EQ(integer(s.run(f + 3), "stage"), integer(s.run(f), "stage") + 1) << "the wave stood";
            EXPECT_NEAR(num(s.weapon(f + 3, i), "y"), 250, 20);
            ++clears;
        }
    EXPECT_GE(clears, 1);
    EXPECT_EQ(integer(s.run(s.first), "stage"), 1000);
}

// Two copies: one is lost while falling; the other's next stick carries it for a second to above the
// bar's middle and drops it at full speed; the bar, waiting there, throws it back up, so its body
// collides again and it is in play.
void checkCross(Series& s) {
    ASSERT_EQ(s.weaponCnt(), 2);
    int revived = 0;
    for (int i = 0; i < 2; ++i) {
        const int cross = 1 - i;
        for (int f = s.first + 1; f <= s.last; ++f) {
            if (integer(s.weapon(f, cross), "reviveCnt") == integer(s.weapon(f - 1, cross), "reviveCnt")) continue;
            ++revived;
            EXPECT_EQ(s.state(f - 1, cross), "stuck");
            int lostAt = f;
            while (lostAt > s.first && s.state(lostAt - 1, i) == "lost") --lostAt;
            ASSERT_GT(lostAt, s.first) << "copy " << i << " was not seen lost before the cross stuck at " << f;
            EXPECT_LT(lostAt, f);
            EXPECT_EQ(s.state(lostAt - 1, i), "falling");
            int back = f;
            while (back < s.last && s.state(back, i) == "lost") ++back;
            ASSERT_EQ(s.state(back, i), "flying") << "copy " << i << " never came back";
            EXPECT_NEAR(back - f, 60, 2);
            EXPECT_NEAR(num(s.weapon(back - 1, i), "x"), 621, 1);
            EXPECT_NEAR(num(s.weapon(back - 1, i), "y"), 460, 1);
            EXPECT_NEAR(num(s.weapon(back, i), "vy"), -270, 1);
            int bounce = back;
            while (bounce < s.last && num(s.weapon(bounce, i), "vy") < 0) ++bounce;
            ASSERT_LT(bounce, s.last) << "the revived copy never met the bar";
            EXPECT_GT(integer(s.weapon(bounce, i), "contacts"), integer(s.weapon(back, i), "contacts"));
            EXPECT_GT(num(s.weapon(bounce, i), "y"), 360 + 25) << "it went into the bar";
            EXPECT_NEAR(num(s.weapon(bounce, i), "vy"), 270, 1);
            EXPECT_EQ(s.state(s.last, i), "flying");
            EXPECT_GT(num(s.weapon(s.last, i), "y"), num(s.weapon(bounce, i), "y") + 50);
        }
    }
    EXPECT_EQ(revived, 1);
}

const KindCase kCases[] = {
    {"Shuriken", {{0, 5}}, 300, 7, 400, [](Series& s) {
         int hits = 0;
         for (int i = 0; i < s.weaponCnt(); ++i) hits += directHits(s, i);
         EXPECT_GE(hits, 3);
     }},
    {"FireShuriken", {{1, 1}}, 300, 7, 500, checkFireShuriken},
    {"FastShuriken", {{2, 1}}, 300, 7, 300, [](Series& s) { checkSpeed(s, 650); }},
    {"GrowShuriken", {{3, 9}}, 300, 3, 1800, checkGrow, 10},
    {"ThunderShuriken", {{4, 1}}, 300, 7, 500, checkThunderShuriken},
    {"SlowShuriken", {{5, 1}}, 300, 7, 300, [](Series& s) { checkSpeed(s, 125); }},
    {"GhostShuriken", {{6, 1}}, 300, 7, 500, checkGhost},
    {"MaceShuriken", {{7, 1}}, 300, 7, 400, [](Series& s) { checkPeriodic(s, "maceCnt", 20); }},
    {"BulletShuriken", {{8, 1}}, 300, 7, 400, [](Series& s) { checkPeriodic(s, "volleyCnt", 45); }},
    // Straight up and down between the bar's middle and two bricks: the seventh bead at 14 s.
    {"RosaryShuriken", {{9, 1}}, 3000, 7, 900, checkRosary, 1, stayPut},
    {"AIShuriken", {{10, 1}}, 300, 7, 500, checkHoming},
    {"Knife", {{11, 10}}, 100, 2, 500, [](Series& s) {
         int hits = 0;
         for (int i = 0; i < s.weaponCnt(); ++i) hits += stickHits(s, i);
         EXPECT_GE(hits, 2);
     }},
    {"FireKnife", {{12, 6}}, 300, 2, 600, checkFireKnife},
    {"DrillKnife", {{13, 8}}, 100, 2, 600, checkDrill},
    {"CircleKnife", {{14, 8}}, 300, 2, 500, [](Series& s) {
         int hits = 0;
         for (int i = 0; i < s.weaponCnt(); ++i) hits += stickHits(s, i);
         EXPECT_GE(hits, 2);
     }},
    {"ThunderKnife", {{15, 10}}, 300, 2, 700, checkThunderKnife},
    {"PoseidonKnife", {{16, 10}}, 300, 2, 600, checkPoseidon},
    {"CurseKnife", {{17, 8}}, 300, 2, 900, checkCurse},
    {"BeamKnife", {{18, 8}}, 300, 2, 600, checkBeam},
    {"PowerBuffKnife", {{19, 11}, {0, 5}}, 300, 2, 900, checkPowerBuff},
    {"NuclearKnife", {{20, 21}}, 1000, 3, 540, checkNuclear},
    // Level 11 throws two copies. The bar sweeps until 12 s and then waits in the middle.
    {"CrossKnife", {{21, 11}}, 1, 15, 840, checkCross, 1, [](RunLaunch& l) { sweeping(l, 751, {200, 621, 1040}); }, 500},
};

class WeaponKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(WeaponKinds, ShowsItsEffectInARun) {
    const KindCase& c = GetParam();
    RunLaunch launch(c.stage, c.seed);
    Loadout loadout;
    loadout.weapons = c.weapons;
    c.bar(launch.with(loadout));
    launch.every(c.firstFrame, c.lastFrame, c.step);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;
    Series series(launch, c.firstFrame, c.lastFrame, c.step);
    c.check(series);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A homing shuriken alone at a high stage, where every brick outlives many hits: over the whole run
// it keeps dealing its damage. Aimed at a brick behind the one it just hit, it must leave that brick
// before it homes again, or it stays pressed against it and no new hit comes.
class HomingWholeRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(HomingWholeRun, KeepsScoringHitsAtStage5000) {
    constexpr int kFirst = kFirstFrame, kLast = RunLaunch::kStartFrame + 30 * 60 - 2;
    constexpr int kLongestGap = 4 * 60;     // frames: no hit for four seconds is a stuck weapon
    RunLaunch launch(5000, GetParam());
    Loadout loadout;
    loadout.weapons = {{10, 1}};
    launch.with(loadout).every(kFirst, kLast);
    GameRun r = launch.launch();
    ASSERT_EQ(r.status, 0) << r.err;
    Series s(launch, kFirst, kLast, 1);
    std::vector<int> hits;
    for (int f = kFirst + 1; f <= kLast; ++f) {
        const double power = num(s.weapon(f, 0), "attackPower");
        if (integer(s.weapon(f, 0), "contacts") > integer(s.weapon(f - 1, 0), "contacts") && !s.dropsOf(f, power).empty())
            hits.push_back(f);
    }
    ASSERT_GE(hits.size(), 20u);
    hits.push_back(kLast);
    int gapEnd = hits.front(), longest = hits.front() - kFirst;
    for (size_t i = 1; i < hits.size(); ++i)
        if (hits[i] - hits[i - 1] > longest) longest = hits[i] - hits[i - 1], gapEnd = hits[i];
    EXPECT_LE(longest, kLongestGap) << "no hit in the " << longest << " frames up to " << gapEnd << ", "
                                    << hits.size() - 1 << " hits in all";
}

INSTANTIATE_TEST_SUITE_P(Seeds, HomingWholeRun, ::testing::Values(2u, 3u, 5u));

}  // namespace
