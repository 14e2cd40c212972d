// The lab's hand on fields written out by hand: weapons flown in straight lines between the side walls
// and a bar dragged at the finger's speed, frame by frame, as the game moves them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Hand.h"
#include "run/field/weapons/Weapon.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSpeed = 250;           // every weapon flies at this speed

FieldView::Weapon weapon(eng::Vec2 at, float compassDegrees, float speed = kSpeed) {
    const float a = compassDegrees * 3.14159265f / 180;
    return {at, {speed * std::sin(a), speed * std::cos(a)}};
}

FieldView::Brick brick(float x, float y, double hp = 1) { return {{{x - 80, y - 80}, {160, 160}}, hp}; }

// Where each weapon met the bar's line, and where the bar's centre stood then.
struct Meeting {
    float weaponX = 0, barX = 0;
};

// Flies the weapons down to the bar's line, moving the bar each frame towards the hand's target by at
// most the finger's reach in a frame; the weapons bounce off the side walls and nothing else.
std::vector<Meeting> play(FieldView view, float seconds = 6) {
    const Hand hand({});
    std::vector<Meeting> met(view.weapons.size(), Meeting{-1, -1});
    std::vector<bool> done(view.weapons.size(), false);
    for (float t = 0; t < seconds; t += kFrame) {
        FieldView now = view;
        now.weapons.clear();
        for (size_t i = 0; i < view.weapons.size(); ++i)
            if (!done[i]) now.weapons.push_back(view.weapons[i]);
        const float step = 3000 * kFrame;
        view.barX += std::clamp(hand.target(now) - view.barX, -step, step);
        for (size_t i = 0; i < view.weapons.size(); ++i) {
            if (done[i]) continue;
            FieldView::Weapon& w = view.weapons[i];
            w.at.x += w.velocity.x * kFrame;
            w.at.y += w.velocity.y * kFrame;
            if (w.at.x < w.radius || w.at.x > view.width - w.radius) w.velocity.x = -w.velocity.x;
            if (w.at.y <= view.barTop + w.radius) {
                met[i] = {w.at.x, view.barX};
                done[i] = true;
            }
        }
    }
    return met;
}

// Weapons coming down anywhere the finger can reach land on the bar: far across the field, off a
// side wall, a knife dropping straight down from its brick, two nearly at once far apart, a stream.
TEST(Hand, CatchesEveryWeaponComingDownWithinReach) {
    struct Case {
        const char* what;
        float barX;
        std::vector<FieldView::Weapon> weapons;
    };
    FieldView::Weapon knife = weapon({1150, 1000}, 180, 125);
    knife.throughBricks = true;
    const Case cases[] = {
        {"across the field", 1100, {weapon({900, 1000}, 180 + 35)}},
        {"off the left wall", 900, {weapon({200, 900}, 180 + 60)}},
        {"a falling knife", 100, {knife}},
        // 0.2 s apart at opposite sides: only a bar that meets the first near its far edge makes the second.
        {"two at once, far apart", 621, {weapon({150, 675}, 180), weapon({1100, 725}, 180)}},
        {"a stream of five", 621, {weapon({300, 800}, 200), weapon({500, 900}, 160), weapon({1000, 700}, 190),
                                   weapon({700, 1100}, 135), weapon({200, 1200}, 225)}},
    };
    for (const Case& c : cases) {
        FieldView view;
        view.barX = c.barX;
        view.weapons = c.weapons;
        const std::vector<Meeting> met = play(view);
        for (size_t i = 0; i < met.size(); ++i) {
            ASSERT_GE(met[i].weaponX, 0) << c.what << ": weapon " << i << " never came down";
            EXPECT_LE(std::fabs(met[i].weaponX - met[i].barX), view.barHalfWidth)
                << c.what << ": weapon " << i << " passed the bar at " << met[i].weaponX << ", the bar at " << met[i].barX;
        }
    }
}

// The bar meets a weapon off its centre by as much as sends the bounce at the nearest brick the arrows
// have not already claimed.
TEST(Hand, SendsACaughtWeaponAtAStandingBrick) {
    FieldView view;
    view.barX = 621;
    view.weapons = {weapon({621, 800}, 180)};
    view.bricks = {brick(1000, 1100), brick(200, 1300)};
    // An arrow on its way up under the nearer brick has claimed it: the bounce goes for the other one.
    for (const bool claimed : {false, true}) {
        view.arrows.clear();
        if (claimed) view.arrows.push_back({{1000, 700}, {0, 300}, 1});
        const Meeting met = play(view)[0];
        const float angle = Weapon::kBarBoundAngle * (met.weaponX - met.barX) / view.barHalfWidth;
        const eng::Vec2 aim = claimed ? eng::Vec2{200, 1300} : eng::Vec2{1000, 1100};
        const float wanted = std::atan2(aim.x - met.weaponX, aim.y - view.barTop) * 180 / 3.14159265f;
        EXPECT_NEAR(angle, wanted, 8) << (claimed ? "the far brick" : "the near brick");
    }
}

// With no catch to make, the bar goes under the column whose first standing brick is highest (its
// arrows fly longest, so they leave first), the nearer of two alike, and leaves a brick whose hit
// points the arrows already flying cover.
TEST(Hand, KeepsTheArrowsUnderBricksTheyHaveNotClaimed) {
    FieldView view;
    view.barX = 600;
    const Hand hand({});
    // The brick high at 650 stands behind a low one: an arrow there meets the low one first.
    view.bricks = {brick(650, 1000), brick(650, 1700), brick(300, 1400)};
    EXPECT_FLOAT_EQ(hand.target(view), 300);
    view.bricks = {brick(450, 1200, 2), brick(800, 1200, 1)};
    EXPECT_FLOAT_EQ(hand.target(view), 450);
    view.arrows = {{{450, 900}, {0, 300}, 1}, {{452, 600}, {0, 300}, 1}};
    EXPECT_FLOAT_EQ(hand.target(view), 800);
    EXPECT_EQ(Hand::unclaimed(view), (std::vector<double>{0, 1}));
    // A wave all claimed: the next shots go under the next wave's bricks.
    view.arrows.push_back({{800, 500}, {0, 300}, 1});
    view.nextBricks = {{{1000, 1400}, {160, 160}}};
    EXPECT_FLOAT_EQ(hand.target(view), 1080);
}

// A weapon coming down, while a bar waits for it, may still meet a brick first: no catch to plan then,
// unless nothing but the bar stops it.
TEST(Hand, AWeaponWhosePathMeetsABrickIsNoCatchYet) {
    FieldView view;
    view.bricks = {brick(621, 700)};
    FieldView::Weapon w = weapon({621, 1100}, 180);
    Hand::Catch c;
    EXPECT_FALSE(Hand::crossing(view, w, c));
    w.throughBricks = true;
    ASSERT_TRUE(Hand::crossing(view, w, c));
    EXPECT_FLOAT_EQ(c.x, 621);
    EXPECT_NEAR(c.time, (1100 - 425) / kSpeed, 1e-4);
    // Going up, or already past the line: nothing to catch.
    EXPECT_FALSE(Hand::crossing(view, weapon({621, 1100}, 10), c));
    EXPECT_FALSE(Hand::crossing(view, weapon({621, 400}, 180), c));
}

}  // namespace
