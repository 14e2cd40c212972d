// Every body of a run against every pair it can meet: reported means both nodes' handlers ran,
// colliding means the moving body bounced.
#include <map>

#include "ContactFixture.h"
#include "common/core/BodyMasks.h"

using eng::PhysicsBody;
using eng::Vec2;

namespace {

constexpr eng::PhysicsMaterial kMaterial{1, 1, 0};
constexpr float kWidth = 1242, kHeight = 2208;

enum class Shape { EdgeBox, Box, Circle };

// A recipe rather than a body: build() makes a fresh body from it for each use, so one table entry
// can serve as both mover and target.
struct BodyKind {
    Shape shape;
    Vec2 size;          // box size, or the circle's diameter in x
    bool dynamic;
    BodyMasks masks;
};

// One of every row of the game's bitmask table, with the game's sizes.
const std::map<std::string, BodyKind> kKinds{
    {"wall", {Shape::EdgeBox, {kWidth + 400, kHeight + 150}, false, kWallMasks}},
    {"brick", {Shape::Box, {160, 160}, false, kBrickMasks}},
    {"slidingBrick", {Shape::Box, {160, 160}, false, kSlidingBrickMasks}},
    {"bar", {Shape::Box, {600, 50}, false, kPlayerBarMasks}},
    {"shield", {Shape::Box, {1242, 40}, false, kThreeTimeBarMasks}},
    {"arrow", {Shape::Box, {20, 13}, true, kArrowMasks}},
    {"weapon", {Shape::Circle, {80, 80}, true, kWeaponMasks}},
    {"looseWeapon", {Shape::Circle, {80, 80}, true, kLooseWeaponMasks}},
    {"ghostShuriken", {Shape::Circle, {80, 80}, true, kGhostShurikenMasks}},
    {"tipSensor", {Shape::Circle, {20, 20}, true, kStickCheckBodyMasks}},
    {"areaAttack", {Shape::Box, {100, 100}, true, kRangeAttackMasks}},
};

// Turns a recipe into a body. Gravity is off so that a mover keeps its exact start velocity until
// something hits it, which the bounce check in the pair test relies on.
PhysicsBody* build(const BodyKind& kind) {
    PhysicsBody* body = nullptr;
    switch (kind.shape) {
        case Shape::EdgeBox: body = PhysicsBody::createEdgeBox({kind.size.x, kind.size.y}, kMaterial, 200); break;
        case Shape::Box: body = PhysicsBody::createBox({kind.size.x, kind.size.y}, kMaterial); break;
        // The table holds a diameter, so 80 gives a radius of 40.
        case Shape::Circle: body = PhysicsBody::createCircle(kind.size.x / 2, kMaterial); break;
    }
    body->setDynamic(kind.dynamic);
    body->setGravityEnable(false);
    kind.masks.applyTo(body);
    return body;
}

struct PairCase {
    const char* mover;      // dynamic, sent into the target at 250 u/s
    const char* target;
    bool reported, collide;
};

// GoogleTest needs unique names made of letters, digits and underscores, so a pair can be listed
// only once. The first case becomes "weapon_brick".
std::string caseName(const ::testing::TestParamInfo<PairCase>& info) {
    return std::string(info.param.mover) + "_" + info.param.target;
}

}  // namespace

class BodyPairs : public ContactFixture, public ::testing::WithParamInterface<PairCase> {};

// Sends one mover at one resting target, then compares the velocities and the handler log with the
// expected row.
TEST_P(BodyPairs, AreReportedAndCollideAsTheTableSays) {
    const PairCase& c = GetParam();
    const BodyKind& targetKind = kKinds.at(c.target);
    // The digits keep the two nodes apart in the log when both are of the same kind, as in
    // "weapon1" and "weapon2".
    std::string targetName = std::string(c.target) + "1";
    std::string moverName = std::string(c.mover) + "2";
    // The wall is met at its lower face; anything else is met from below in the open field.
    bool wall = targetKind.shape == Shape::EdgeBox;
    // The wall box is 2358 high and centred at y = 979, so its lower edge lies at y = -200, 500
    // units below a mover starting at 300. A brick centred at y = 1000 has its lower face at 920,
    // so a weapon of radius 40 starting at 400 touches it after 480 units.
    Vec2 start = wall ? Vec2{700, 300} : Vec2{700, 400};
    Vec2 velocity = wall ? Vec2{0, -250} : Vec2{0, 250};
    RecordingNode* target = addNode(targetName, wall ? Vec2{kWidth / 2, kHeight / 2 - 125} : Vec2{700, 1000},
                                    build(targetKind));
    RecordingNode* mover = addNode(moverName, start, build(kKinds.at(c.mover)));
    mover->applyForce(velocity);
    // 240 frames of 1/60 s are 4 s, or 1000 units at 250 u/s. An unhindered mover goes from y =
    // 400 to 1400, beyond a brick's upper face at 1080, so the separate call has been made by the
    // time the log is read.
    frames(240);    // through the target and clear of it, short of the far wall

    // Without gravity, an undisturbed mover differs from its start velocity by nothing, so a
    // change above 1 means a collision response.
    bool moverBounced = (mover->getBody()->getVelocity() - velocity).length() > 1;
    // A dynamic target starts at rest and would gain speed if hit, which matters for pairs such as
    // weapon against weapon. A static target stays at zero.
    bool targetPushed = target->getBody()->getVelocity().length() > 1;
    EXPECT_EQ(moverBounced || targetPushed, c.collide);
    // Exactly one begin and one separate are expected on each side; a second would mean the pair
    // met again or was routed twice.
    int expected = c.reported ? 1 : 0;
    EXPECT_EQ(count(moverName + ".begin(" + targetName + ")"), expected);
    EXPECT_EQ(count(targetName + ".begin(" + moverName + ")"), expected);
    EXPECT_EQ(count(moverName + ".separate(" + targetName + ")"), expected);
    EXPECT_EQ(count(targetName + ".separate(" + moverName + ")"), expected);
    // This also rules out presolve and postsolve calls, which the four counts above do not cover.
    // The message is evaluated only on failure, so front() is not reached on an empty log.
    if (!c.reported) {
        EXPECT_TRUE(calls.empty()) << calls.front();
    }
}

// Reporting and colliding are independent answers: a ghostShuriken is reported by a brick yet
// flies through it, while the wall still turns it back. The last rows are pairs that ignore each
// other entirely.
INSTANTIATE_TEST_SUITE_P(
    Table, BodyPairs,
    ::testing::Values(
        PairCase{"weapon", "brick", true, true}, PairCase{"weapon", "bar", true, true},
        PairCase{"weapon", "shield", true, true}, PairCase{"weapon", "wall", true, true},
        PairCase{"ghostShuriken", "brick", true, false}, PairCase{"ghostShuriken", "bar", true, false},
        PairCase{"ghostShuriken", "wall", true, true},
        PairCase{"looseWeapon", "brick", true, false}, PairCase{"looseWeapon", "bar", true, false},
        PairCase{"looseWeapon", "shield", true, false}, PairCase{"looseWeapon", "wall", true, false},
        PairCase{"arrow", "brick", true, false}, PairCase{"arrow", "bar", true, false},
        PairCase{"arrow", "wall", true, false},
        PairCase{"areaAttack", "brick", true, false}, PairCase{"areaAttack", "bar", true, false},
        PairCase{"areaAttack", "wall", true, false},
        PairCase{"tipSensor", "brick", true, false}, PairCase{"tipSensor", "bar", true, false},
        PairCase{"tipSensor", "wall", true, false},
        PairCase{"weapon", "weapon", false, false}, PairCase{"weapon", "arrow", false, false},
        PairCase{"arrow", "arrow", false, false},
        PairCase{"weapon", "slidingBrick", false, false}),
    caseName);

// Two bodies that never move cannot be brought into contact; the rules give the table's answer.
TEST(StaticBodyPairs, FollowTheMaskRules) {
    struct Case { const char* a; const char* b; bool reported, collide; };
    const Case cases[] = {{"brick", "wall", true, true}, {"bar", "wall", true, true},
                          {"brick", "brick", false, false}, {"brick", "bar", false, false}};
    for (const Case& c : cases) {
        // The references hold both bodies for the length of one pass, as no node owns them here.
        eng::RefPtr<PhysicsBody> a = build(kKinds.at(c.a)), b = build(kKinds.at(c.b));
        EXPECT_EQ(PhysicsBody::reportsContact(*a, *b), c.reported) << c.a << " " << c.b;
        EXPECT_EQ(PhysicsBody::collides(*a, *b), c.collide) << c.a << " " << c.b;
    }
    eng::Director::shared().reset();    // drains the pool
}
