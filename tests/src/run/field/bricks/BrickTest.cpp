// Bricks on a real play field: damage and its guards, the number shown, the bodies of every shape
// (the shape files' and the box a broken file leaves), death with what it frees, and the final boss.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/tables/LevelDataUtil.h"
#include "content/tables/ResourceChannelUtil.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "run/field/bricks/BrickUtilStatics.h"
#include "run/field/bricks/MyBodyParser.h"
#include "run/field/bricks/SolarSystemBrick.h"
#include "common/platform/SoundManager.h"
#include "src/run/field/weapons/RunFieldFixture.h"

namespace {

// The field's sprites whose picture path holds `part`.
int countPictures(eng::Node* field, const std::string& part) {
    // Looks at direct children alone; the cast skips nodes that are not sprites. Fragments and
    // smoke are counted here because they hang on the field and not on the brick that broke.
    return static_cast<int>(std::count_if(field->getChildren().begin(), field->getChildren().end(), [&](eng::Node* n) {
        auto* sprite = dynamic_cast<eng::Sprite*>(n);
        return sprite && sprite->texturePath().find(part) != std::string::npos;
    }));
}

// Orders a copy by x and then y, so that two polygons compare equal whatever corner they start
// from and whichever way they wind.
std::vector<eng::Vec2> sorted(std::vector<eng::Vec2> points) {
    std::sort(points.begin(), points.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

// Needs useRecorder() to have been called beforehand: with no recording the pointer is null and
// the answer is false.
bool played(const std::string& path) {
    const std::vector<eng::AudioEvent>* events = eng::Audio::shared().recording();
    return events && std::any_of(events->begin(), events->end(), [&](const eng::AudioEvent& e) { return e.path == path; });
}

}  // namespace

class BrickTest : public RunFieldFixture {};

TEST_F(BrickTest, DamageIsIgnoredInStayOrWithoutContactDoubledWhenCursedAndStopsAtZero) {
    // One hit of amount is dealt, and left is what must remain. A curse turns 30 into 60, so 100
    // falls to 40, and 50 stops at 0 instead of going to -10.
    struct Case {
        bool stay, contactOn, cursed;
        double hp;
        float amount;
        double left;
    };
    const Case cases[] = {
        {false, true, false, 100, 30, 70},   {true, true, false, 100, 30, 100}, {false, false, false, 100, 30, 100},
        {false, true, true, 100, 30, 40},    {false, true, false, 10, 30, 0},   {false, true, true, 50, 30, 0},
    };
    for (const Case& c : cases) {
        Brick* brick = addBrick({600, 1200}, c.hp);
        // The contact flag is set after the stay state, so the row with stay still has contact on
        // and its refusal comes from stay alone.
        if (c.stay) brick->changeStayState(true);
        brick->setIsContactOn(c.contactOn);
        brick->setIsCurseState(c.cursed);
        brick->damaged(c.amount);
        EXPECT_DOUBLE_EQ(brick->getHp(), c.left) << c.stay << c.contactOn << c.cursed << " " << c.hp;
        EXPECT_EQ(brick->checkDie(), c.left <= 0);
        brick->removeFromParent();
    }
}

TEST_F(BrickTest, ShowsTheGroupedWholeHitPointsAndOneBelowOne) {
    // Fractions are cut and not rounded, so 12.7 shows as 12. Below one the label reads 1, which
    // keeps a brick with 0.5 left from looking dead.
    const std::pair<double, const char*> cases[] = {
        {0.5, "1"}, {0.9, "1"}, {0, "1"}, {12.7, "12"}, {1234567.8, "1,234,567"}, {100, "100"}};
    Brick* brick = addBrick({600, 1200});
    for (const auto& [hp, text] : cases) {
        brick->setHp(hp);
        EXPECT_EQ(brick->getLabel()->getString(), text) << hp;
    }
}

// A hit makes the number pulse, past its brick's sides when the number is long: the hit brick is then
// drawn above the bricks beside it, so its number is never half-covered by a neighbour.
TEST_F(BrickTest, AHitBrickIsDrawnAboveItsNeighboursWhileItsNumberPulses) {
    Brick* left = addBrick({520, 1200}, 1234567);
    Brick* right = addBrick({680, 1200}, 1234567);
    // The children are sorted first, because drawing order is read from their places in the list:
    // the later one is drawn on top.
    auto drawnAfter = [&](Brick* a, Brick* b) {
        field->sortChildren();
        const auto& children = field->getChildren();
        return std::find(children.begin(), children.end(), a) > std::find(children.begin(), children.end(), b);
    };
    // Both bricks share a layer, so at first the one added later is on top. This must hold before
    // the hit, or the final check would prove nothing.
    ASSERT_TRUE(drawnAfter(right, left));
    left->setIsContactOn(true);
    left->damaged(1);
    // The label's width changes from frame to frame during the pulse, so the largest value over
    // twelve frames is kept.
    float widest = 0;
    for (int i = 0; i < 12; ++i) {
        frame();
        widest = std::max(widest, left->getLabel()->getWorldBoundingBox().size.width * left->getLabel()->getScaleX());
    }
    EXPECT_GT(widest, left->getSpr()->getWorldBoundingBox().size.width) << "the pulse reaches past the brick";
    EXPECT_TRUE(drawnAfter(left, right)) << "the hit brick is drawn over its neighbour";
    // The hit brick moves up among its equals without a change of layer; a higher layer could
    // bring it over things meant to cover bricks.
    EXPECT_EQ(left->getLocalZOrder(), right->getLocalZOrder()) << "among the bricks, not above the weapons";
}

// The right angle sits at corner k of (-1, -1), (-1, 1), (1, 1), (1, -1); its neighbours k + 1 and
// k - 1 taken mod 4 without going negative, so type 11 (k = 0) ends at the last corner.
TEST_F(BrickTest, TrianglesHaveTheirRightAngleAndTheNumberInTheirCorner) {
    struct Case {
        int type;
        std::vector<eng::Vec2> points;
        eng::Vec2 labelAnchor;
    };
    const Case cases[] = {
        {11, {{-80, -80}, {-80, 80}, {80, -80}}, {0, 0}},
        {12, {{-80, 80}, {80, 80}, {-80, -80}}, {0, 1}},
        {13, {{80, -80}, {-80, -80}, {80, 80}}, {1, 0}},
        {14, {{80, 80}, {80, -80}, {-80, 80}}, {1, 1}},
    };
    for (const Case& c : cases) {
        Brick* brick = ShapeBrick::create(c.type, 0);
        ASSERT_NE(brick, nullptr);
        ASSERT_EQ(brick->getBody()->getShapes().size(), 1u) << c.type;
        EXPECT_EQ(sorted(brick->getBody()->getShapes()[0]->points()), sorted(c.points)) << c.type;
        EXPECT_EQ(brick->getLabel()->getAnchorPoint(), c.labelAnchor) << c.type;
        // An anchor of 0 gives -65 and an anchor of 1 gives 65. For type 12 that is (-65, 65), 15
        // units inside the corner at (-80, 80) on both axes.
        EXPECT_EQ(brick->getLabel()->getPosition(), (eng::Vec2{c.labelAnchor.x * 130 - 65, c.labelAnchor.y * 130 - 65}));
    }
}

TEST_F(BrickTest, EveryShapeHasABodyOfItsKindWithTheBrickMasks) {
    for (int type = 0; type <= BrickUtilStatics::kLastBossType; ++type) {
        ShapeBrick* brick = ShapeBrick::create(type, 2);
        ASSERT_NE(brick, nullptr) << type;
        eng::PhysicsBody* body = brick->getBody();
        ASSERT_NE(body, nullptr) << type;
        // Static bodies without gravity stay where they are put, whatever hits them.
        EXPECT_FALSE(body->isDynamic());
        EXPECT_FALSE(body->isGravityEnabled());
        EXPECT_EQ(body->getCategoryBitmask(), kBrickMasks.category);
        EXPECT_EQ(body->getCollisionBitmask(), kBrickMasks.collision);
        EXPECT_EQ(body->getContactTestBitmask(), kBrickMasks.contactTest);
        EXPECT_EQ(brick->getTag(), kTagBrick);
        EXPECT_EQ(brick->getBodySize(), brick->getSpr()->getContentSize()) << type;
        const size_t shapes = body->getShapes().size();
        // The kind of body decides what can be checked: a shape file gives one shape per polygon,
        // a triangle gives a single shape, and the other types get one box as large as the
        // picture.
        switch (BrickUtilStatics::getPhysicsType(type)) {
            case BrickUtilStatics::kShapeFileBody: {
                const auto& polygons = MyBodyParser::getInstance()->shapeOf(
                    ResourceChannelUtil::getBrickJsonChannel(type), ResourceChannelUtil::getBrickStr(type));
                EXPECT_EQ(shapes, polygons.size()) << type;
                // Bodies from shape files keep the engine's default bounce, whereas boxes below
                // have a restitution of 1.
                EXPECT_EQ(body->getShapes()[0]->material().restitution, eng::kDefaultMaterial.restitution);
                break;
            }
            case BrickUtilStatics::kTriangleBody: EXPECT_EQ(shapes, 1u) << type; break;
            default: {
                ASSERT_EQ(shapes, 1u) << type;
                const eng::Size size = brick->getSpr()->getContentSize();
                // Half sizes are used because the corners are measured from the middle of the
                // brick.
                const float hw = size.width / 2, hh = size.height / 2;
                EXPECT_EQ(sorted(body->getShapes()[0]->points()), sorted({{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}))
                    << type;
                EXPECT_EQ(body->getShapes()[0]->material().restitution, 1);
            }
        }
    }
}

// A boss whose shape file is broken still stands in the run, as a box of its picture.
TEST_F(BrickTest, ABrokenShapeFileGivesTheBrickABoxOfItsPicture) {
    // The temporary asset root holds just the two files this brick needs. The picture is a good
    // copy, since the box takes its size from it.
    TempDir assets;
    const std::string picture = ResourceChannelUtil::getBrickTextureChannel(16, 0);
    const std::string shapeFile = ResourceChannelUtil::getBrickJsonChannel(16);
    std::filesystem::create_directories(std::filesystem::path(assets.file(picture)).parent_path());
    std::filesystem::create_directories(std::filesystem::path(assets.file(shapeFile)).parent_path());
    std::filesystem::copy_file(SKIRMORA_BUILD_DIR "/assets/" + picture, assets.file(picture));
    // The JSON breaks off inside the first point of the first polygon, so no complete shape can be
    // read from it.
    std::ofstream(assets.file(shapeFile)) << "{\"rigidBodies\": [{\"name\": \"boss_0\", \"polygons\": [[{\"x\"";
    eng::FileUtils::shared().setAssetRoot(assets.path());

    testing::internal::CaptureStderr();
    ShapeBrick* brick = ShapeBrick::create(16, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    // The asset root is shared, so it is put back before the first assertion: a failing ASSERT
    // leaves the function at once, and later tests would then look for their files in the
    // temporary folder.
    eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");

    ASSERT_NE(brick, nullptr);
    // The failure has to be reported as well as survived: the log must name the full path of the
    // broken file.
    EXPECT_NE(log.find(assets.file(shapeFile)), std::string::npos) << log;
    ASSERT_EQ(brick->getBody()->getShapes().size(), 1u);
    EXPECT_EQ(sorted(brick->getBody()->getShapes()[0]->points()),
              sorted({{-300, -300}, {300, -300}, {300, 300}, {-300, 300}}));
}

TEST_F(BrickTest, AKnifeListedTwiceIsRemovedOnce) {
    Brick* brick = addBrick({600, 1200});
    Weapon* knife = FactoryUtils::generateWeapon(11, 1);
    Weapon* other = FactoryUtils::generateWeapon(11, 1);
    brick->addStickedWeapon(knife);
    brick->addStickedWeapon(other);
    brick->addStickedWeapon(knife);
    // The list holds knife, other, knife. The first removal takes out one entry and leaves 2, the
    // second leaves other alone, and the third finds nothing and changes nothing.
    brick->removeStickedWeapon(knife);
    EXPECT_EQ(brick->getStickedWeaponCnt(), 2u);
    brick->removeStickedWeapon(knife);
    brick->removeStickedWeapon(knife);
    EXPECT_EQ(brick->getStickedWeaponCnt(), 1u);
}

TEST_F(BrickTest, ADyingBrickBreaksIntoFragmentsFreesItsKnivesAndLeaves) {
    // The recorder is switched on before the death so that played() has a list of sounds to
    // search.
    eng::Audio::shared().useRecorder();
    SoundManager::effectSound(SoundManager::kSentinel);
    Brick* brick = addBrick({600, 1200}, 1);
    Weapon* knife = throwWeapon(11, {600, 1300}, 0);
    knife->stickWeapon(brick);
    ASSERT_EQ(brick->getStickedWeaponCnt(), 1u);

    // The steps are separate: damaged() lowers the hit points, checkDie() reports that they are
    // gone, and die() brings about the visible end.
    brick->damaged(1);
    ASSERT_TRUE(brick->checkDie());
    brick->die();
    EXPECT_TRUE(knife->getIsFalling());
    EXPECT_EQ(brick->getStickedWeaponCnt(), 0u);
    // Body and picture are switched off within die() itself, so nothing can hit or see the brick
    // in the time before it leaves the field.
    EXPECT_FALSE(brick->getBody()->isEnabled());
    EXPECT_FALSE(brick->getSpr()->isVisible());
    const int fragments = countPictures(field, "effect/broken/box_1/");
    // The number of fragments may vary from one death to the next, hence a range, while there is
    // exactly one puff of smoke.
    EXPECT_GE(fragments, 3);
    EXPECT_LE(fragments, 5);
    EXPECT_EQ(countPictures(field, "effect/broken/smoke/"), 1);
    EXPECT_TRUE(played("sound/ingame/broken_box.wav"));

    frame();
    EXPECT_EQ(brick->getParent(), nullptr);
    // With the single frame before it this makes 171 frames, or 2.85 s, when some fragments must
    // remain. Fifteen more make 186, or 3.1 s, just past their end.
    frames(170);
    EXPECT_GT(countPictures(field, "effect/broken/box_1/"), 0);
    frames(15);
    EXPECT_EQ(countPictures(field, "effect/broken/"), 0);   // every fragment gone after 3 s
}

TEST_F(BrickTest, ABossDiesWithoutBreakingUpAndWithItsOwnSound) {
    eng::Audio::shared().useRecorder();
    SoundManager::effectSound(SoundManager::kSentinel);
    ShapeBrick* boss = ShapeBrick::create(20, 0);
    boss->setPosition(621, 1354);
    boss->setIsBoss(true);
    field->addChild(boss, 6);
    boss->setHp(0);
    boss->die();
    // The shorter path covers both the fragments and the smoke, so a boss must leave neither
    // behind.
    EXPECT_EQ(countPictures(field, "effect/broken/"), 0);
    EXPECT_TRUE(played("sound/ingame/boss_dead.wav"));
    EXPECT_FALSE(played("sound/ingame/broken_box.wav"));
}

TEST_F(BrickTest, APreviewIsFaintHasNoBodyInTheWorldAndComesBackWhenItLeavesStay) {
    Brick* brick = addBrick({500, 1300});
    // Entering stay also records the current position as the origin, which is where the brick
    // belongs once it is in play.
    brick->changeStayState(true);
    EXPECT_EQ(brick->getOriginPos(), (eng::Vec2{500, 1300}));
    EXPECT_EQ(brick->getSpr()->getOpacity(), 25);
    EXPECT_EQ(brick->getLabel()->getOpacity(), 0);
    EXPECT_FALSE(brick->getBody()->isEnabled());
    brick->changeStayState(false);
    EXPECT_TRUE(brick->getBody()->isEnabled());
    EXPECT_FALSE(brick->getIsStay());
}

// The hit points stand under the planet on every page, where they cover neither its face nor the bar.
TEST_F(BrickTest, TheFinalBossShowsItsHitPointsUnderItsPictureOnEveryPage) {
    SolarSystemBrick* boss = SolarSystemBrick::create(SolarSystemBrick::kType, 1);
    boss->setPosition(621, 1534);
    boss->setHp(LevelDataUtil::getBrickBossHp(1, 5000));
    field->addChild(boss, 6);
    for (int page = 9; page >= 1; --page) {
        eng::Label* label = boss->getLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible()) << page;
        // The picture is centred on the boss, so its lower edge lies half its height below 0. The
        // label's upper edge has to be below that line.
        const float pictureBottom = -boss->getSpr()->getContentSize().height / 2;
        EXPECT_LT(label->getPositionY() + label->getContentSize().height / 2, pictureBottom) << page;
        EXPECT_EQ(label->getPositionX(), 0) << page;
        EXPECT_GT(boss->convertToWorldSpace(label->getPosition()).y, 900) << page;
        // Emptying the hit points and asking checkDie() turns the page, so the next round measures
        // the label against the next picture.
        boss->setHp(0);
        boss->checkDie();
    }
}

// Nine pages: the hit points are refilled eight times, each time with the boss of a later stage
// (6000 to 13000), and the ninth emptying kills it for good, however many ask afterwards.
TEST_F(BrickTest, TheFinalBossTurnsEightPagesDiesAtTheNinthAndStaysDead) {
    SolarSystemBrick* boss = SolarSystemBrick::create(SolarSystemBrick::kType, 1);
    boss->setPosition(621, 1534);
    boss->setHp(LevelDataUtil::getBrickBossHp(1, 5000));
    field->addChild(boss, 6);
    ASSERT_EQ(boss->getBody()->getShapes()[0]->kind(), eng::PhysicsShape::Kind::Circle);
    EXPECT_EQ(boss->getBody()->getShapes()[0]->radius(), 270);
    // One knife serves for all the pages: it is stuck in the boss, shaken off when the page turns,
    // and revived for the next round.
    Weapon* knife = throwWeapon(11, {621, 1900}, 180);

    for (int page = 8; page >= 1; --page) {
        knife->stickWeapon(boss);
        boss->setHp(0);
        // For this boss checkDie() is more than a question. On empty hit points it counts a page
        // down, refills them, changes the picture and drops the stuck weapons, and then answers
        // false.
        EXPECT_FALSE(boss->checkDie()) << page;
        EXPECT_EQ(boss->getTransCnt(), page);
        // The stage follows from the pages left: with 8 left it is 5000 + 1 * 1000 = 6000, with 5
        // left 9000, and with 1 left 13000.
        EXPECT_DOUBLE_EQ(boss->getHp(), LevelDataUtil::getBrickBossHp(1, 5000 + (9 - page) * 1000)) << page;
        EXPECT_EQ(boss->getSpr()->texturePath(),
                  "texture/gamescene/brick/texture/solarsystem/solarsystemboss_" + std::to_string(page) + ".png");
        EXPECT_EQ(boss->getStickedWeaponCnt(), 0u) << page;
        EXPECT_TRUE(knife->getIsFalling());
        knife->revive({0, -1});
        // The refill is what protects against a second call: the hit points are no longer empty,
        // so no other page is lost.
        EXPECT_FALSE(boss->checkDie());     // a second asker on the same page changes nothing
        EXPECT_EQ(boss->getTransCnt(), page);
    }
    boss->setHp(0);
    // After the ninth emptying the answer stays true however often it is asked, and the page count
    // rests at 0 instead of going negative or starting a new page.
    for (int ask = 0; ask < 5; ++ask) EXPECT_TRUE(boss->checkDie()) << ask;
    EXPECT_EQ(boss->getTransCnt(), 0);
    EXPECT_FALSE(boss->getLabel()->isVisible());

    boss->die();
    EXPECT_FALSE(boss->getBody()->isEnabled());
    frames(60);
    EXPECT_TRUE(boss->checkDie());
    EXPECT_EQ(boss->getTransCnt(), 0);
    // An ordinary brick is off the field one frame after die(), but this one keeps its place in
    // the tree while its picture shrinks. After 180 frames in all, 3 s, the scale must have
    // reached 0.
    EXPECT_NE(boss->getParent(), nullptr);   // the boss stays until the scene ends
    frames(120);
    EXPECT_EQ(boss->getSpr()->getScale(), 0);
}
