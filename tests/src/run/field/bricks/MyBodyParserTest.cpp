// The shape-file reader: the shipped files give every shape-file brick its polygons, and bytes of any
// other kind give an error that says what is wrong, never a crash or a half-read outline.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "content/tables/ResourceChannelUtil.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "run/field/bricks/BrickUtilStatics.h"
#include "run/field/bricks/MyBodyParser.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

std::vector<ShapePolygon> read(const std::string& text, const std::string& name, std::string* error) {
    return MyBodyParser::readPolygons(text.data(), text.size(), name, error);
}

constexpr const char* kGood =
    R"({"rigidBodies": [{"name": "other", "polygons": [[{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 1, "y": 1}]]},
                        {"name": "boss_0", "origin": {"x": 0, "y": 0},
                         "polygons": [[{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 0.5}],
                                      [{"x": 0.5, "y": 0.5}, {"x": 0.6, "y": 0.5}, {"x": 0.6, "y": 0.6}, {"x": 0.5, "y": 0.6}]]},
                        {"name": "boss_0", "polygons": [[{"x": 9, "y": 9}, {"x": 8, "y": 9}, {"x": 8, "y": 8}]]}],
        "dynamicObjects": []})";

}  // namespace

TEST(MyBodyParser, ReadsThePolygonsOfTheFirstBodyOfTheName) {
    std::string error;
    std::vector<ShapePolygon> polygons = read(kGood, "boss_0", &error);
    ASSERT_EQ(polygons.size(), 2u) << error;
    EXPECT_EQ(polygons[0], (ShapePolygon{{0, 0}, {1, 0}, {0, 0.5f}}));
    EXPECT_EQ(polygons[1].size(), 4u);
}

TEST(MyBodyParser, BadBytesGiveNoPolygonAndSayWhy) {
    struct Case {
        const char* text;
        const char* reason;     // a part of the error
    };
    const std::string good = kGood;
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"rigidBodies\": [{\"name\": \"boss_0\", \"polygons\": [[{\"x\": 0,", "not JSON"},   // truncated
        {"\x89PNG\r\n\x1a\n", "not JSON"},
        {"[1, 2, 3]", "not a JSON object"},
        {"{}", "no \"rigidBodies\" array"},
        {"{\"rigidBodies\": {\"name\": \"boss_0\"}}", "no \"rigidBodies\" array"},
        {"{\"rigidBodies\": [1, \"boss_0\", {\"name\": 7}, {\"name\": \"boss_1\", \"polygons\": []}]}",
         "no body named \"boss_0\""},
        {"{\"rigidBodies\": [{\"name\": \"boss_0\"}]}", "no polygon for \"boss_0\""},
        {"{\"rigidBodies\": [{\"name\": \"boss_0\", \"polygons\": {}}]}", "no polygon for \"boss_0\""},
        // Two points, a point that is no object, a coordinate that is a string, one missing, one too
        // large for the game's numbers: each polygon is left out, and with it every polygon.
        {"{\"rigidBodies\": [{\"name\": \"boss_0\", \"polygons\": [[{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 0}],"
         " [1, 2, 3], [{\"x\": \"0\", \"y\": 0}, {\"x\": 1, \"y\": 0}, {\"x\": 1, \"y\": 1}],"
         " [{\"x\": 0}, {\"x\": 1, \"y\": 0}, {\"x\": 1, \"y\": 1}],"
         " [{\"x\": 1e300, \"y\": 0}, {\"x\": 1, \"y\": 0}, {\"x\": 1, \"y\": 1}]]}]}",
         "no polygon for \"boss_0\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(read(c.text, "boss_0", &error).empty()) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
    // Every prefix of a good file is refused or read whole: never a part of an outline.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<ShapePolygon> polygons = read(good.substr(0, n), "boss_0", nullptr);
        EXPECT_TRUE(polygons.empty()) << n;
    }
}

TEST(MyBodyParser, EveryShippedShapeFileGivesItsBrickAnOutline) {
    for (int type = 0; type <= BrickUtilStatics::kLastBossType; ++type) {
        if (BrickUtilStatics::getPhysicsType(type) != BrickUtilStatics::kShapeFileBody) continue;
        const std::vector<ShapePolygon>& polygons = MyBodyParser::getInstance()->shapeOf(
            ResourceChannelUtil::getBrickJsonChannel(type), ResourceChannelUtil::getBrickStr(type));
        ASSERT_FALSE(polygons.empty()) << type;
        for (const ShapePolygon& polygon : polygons) {
            EXPECT_GE(polygon.size(), 3u) << type;
            for (eng::Vec2 p : polygon) {
                // Units of the picture's width from its lower-left corner: inside the picture.
                EXPECT_GE(p.x, -0.01f) << type;
                EXPECT_LE(p.x, 1.01f) << type;
                EXPECT_GE(p.y, -0.01f) << type;
            }
        }
    }
}

TEST(MyBodyParser, AFileThatCannotBeUsedIsReportedOnceNamingIt) {
    TempDir dir;
    {
        std::ofstream(dir.file("truncated.json")) << "{\"rigidBodies\": [{\"name\": \"boss_0\", \"poly";
    }
    for (const std::string name : {"missing.json", "truncated.json"}) {
        const std::string path = dir.file(name);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(MyBodyParser::getInstance()->shapeOf(path, "boss_0").empty());
        EXPECT_TRUE(MyBodyParser::getInstance()->shapeOf(path, "boss_0").empty());
        const std::string log = testing::internal::GetCapturedStderr();
        const size_t first = log.find(path);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(path, first + 1), std::string::npos) << log;
        EXPECT_NE(log.find("box of its picture's size"), std::string::npos) << log;
    }
}

class MyBodyParserBody : public SceneFixture {};

// The file's lower-left corner sits at the picture's lower-left corner; both axes scale by the width.
TEST_F(MyBodyParserBody, PlacesThePolygonsOnThePicture) {
    eng::Sprite* picture = eng::Sprite::create("texture/gamescene/brick/texture/longbox_1/0.png");   // 320 x 160
    ASSERT_EQ(picture->getContentSize(), eng::Size(320, 160));
    eng::RefPtr<eng::PhysicsBody> body =
        MyBodyParser::bodyFromPolygons(picture, {{{0, 0}, {1, 0}, {0, 0.5f}}, {{0, 0}, {0, 0}, {0, 0}}});
    ASSERT_TRUE(body);
    ASSERT_EQ(body->getShapes().size(), 1u);   // the polygon without area gives no shape
    std::vector<eng::Vec2> points = body->getShapes()[0]->points();
    auto has = [&points](eng::Vec2 p) { return std::find(points.begin(), points.end(), p) != points.end(); };
    EXPECT_EQ(points.size(), 3u);
    EXPECT_TRUE(has({-160, -80}));
    EXPECT_TRUE(has({160, -80}));
    EXPECT_TRUE(has({-160, 80}));
    EXPECT_EQ(body->getShapes()[0]->material().density, eng::kDefaultMaterial.density);

    EXPECT_EQ(MyBodyParser::bodyFromPolygons(picture, {}), nullptr);
}
