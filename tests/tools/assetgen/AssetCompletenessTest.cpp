// Every asset the game can ask for exists in the generated tree, with the right kind: the paths the
// code's own helpers build for every id in range, every pattern of animation frames, skins and
// fragment pieces, and every fixed path. Shape files parse, name their shape and hold convex polygons
// that follow their picture.
#include "AssetTestSupport.h"

#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using assets::Kind;

// Compares names instead of kinds so that a failure prints "missing" or "unknown" beside the
// expected kind. EXPECT lets the caller carry on, so one run reports all the bad paths of a loop
// and not just the first.
void expectKind(const std::string& path, Kind kind) {
    EXPECT_EQ(assets::sniffedName(assets::root() / path), gen::kindName(kind)) << path;
}

// The pattern must hold exactly one integer conversion, as nothing checks it: "bg_%d.png" with 3
// gives "bg_3.png". A result over 255 characters would be cut to fit the buffer.
std::string format(const char* pattern, int i) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, i);
    return buffer;
}

// ---- The code's path helpers, every id in range (and the fallbacks outside it) ----

TEST(AssetCompleteness, WeaponSpritesAndThumbnailsResolveForEveryType) {
    // Both ends lie one step outside the valid ids, which run from 0 to the count less one, so -1
    // and the count itself exercise the helpers' fallback pictures.
    for (int type = -1; type <= WeaponStaticUtils::kWeaponTypeCnt; ++type) {
        expectKind(ResourceChannelUtil::getWeaponChannel(type), Kind::Png);
        expectKind(ResourceChannelUtil::getThumnailChannel(WeaponStaticUtils::kCategoryShuriken, type), Kind::Png);
        expectKind(ResourceChannelUtil::getThumnailChannel(WeaponStaticUtils::kCategoryKnife, type), Kind::Png);
    }
    for (int id = -1; id <= WeaponStaticUtils::kEtcItemCnt; ++id)
        expectKind(ResourceChannelUtil::getThumnailChannel(WeaponStaticUtils::kCategoryEtc, id), Kind::Png);
    expectKind(ResourceChannelUtil::getThumnailChannel(3, 0), Kind::Png);
    for (int offer = 4; offer <= 9; ++offer) expectKind(ResourceChannelUtil::getSellIcon(offer), Kind::Png);
}

TEST(AssetCompleteness, KnivesPointUpWithTheTipAtTheTopEdge) {
    for (int type = 11; type <= 23; ++type) {
        if (type == 14) continue;   // the circle knife is round
        const std::string path = ResourceChannelUtil::getWeaponChannel(type);
        const assets::Picture knife(assets::root() / path);
        ASSERT_NE(knife.surface, nullptr) << path;
        EXPECT_GT(knife.h(), knife.w()) << path;
        // Rows are read from the top down, since y grows downward, and the first pixel more than
        // half opaque is taken as the tip; topX is the leftmost such pixel of its row. Setting top
        // ends the outer loop too, as its condition asks for top < 0. A picture with no such pixel
        // keeps top at -1, which passes the first check below, but topX at 0 then fails the
        // second: at width 90 the offset 45 exceeds 30.
        int top = -1, topX = 0;
        for (int y = 0; y < knife.h() && top < 0; ++y)
            for (int x = 0; x < knife.w(); ++x)
                if (knife.alpha(x, y) > 128) {
                    top = y;
                    topX = x;
                    break;
                }
        EXPECT_LE(top, 6) << path << ": the tip is not at the top edge";
        // The tip may stray a third of the width to either side of the middle: a knife 90 pixels
        // wide may have it in columns 15 to 75.
        EXPECT_LE(std::abs(topX - knife.w() / 2), knife.w() / 3) << path << ": the tip is off-centre";
    }
}

// Brick picture sizes: the box sizes of the 160-unit grid for shapes 0-15.
struct BoxSize {
    // Both first and last belong to the range of brick types, and w and h are in pixels.
    int first, last, w, h;
};
// The ranges don't overlap, so a type matches one entry at most. Types 16 to 25 match none, and
// the test below checks only the kind of their pictures.
constexpr BoxSize kBoxSizes[] = {{0, 3, 160, 160}, {4, 6, 320, 160}, {7, 9, 160, 320}, {10, 10, 259, 160},
                                 {11, 14, 160, 160}, {15, 15, 153, 169}};

TEST(AssetCompleteness, BrickTexturesResolveForEveryTypeAndSkinAtTheirBoxSize) {
    for (int type = 0; type <= 25; ++type) {   // 26, the final boss, has pictures of its own
        for (int skin = 0; skin <= 5; ++skin) {
            const std::string path = ResourceChannelUtil::getBrickTextureChannel(type, skin);
            expectKind(path, Kind::Png);
            for (const BoxSize& box : kBoxSizes) {
                if (type < box.first || type > box.last) continue;
                const auto size = assets::pngSize(assets::root() / path);
                // ASSERT and not EXPECT, because the next lines dereference the optional; an
                // unreadable size ends the whole test here.
                ASSERT_TRUE(size) << path;
                EXPECT_EQ(size->w, box.w) << path;
                EXPECT_EQ(size->h, box.h) << path;
            }
        }
    }
}

TEST(AssetCompleteness, BrickFragmentsResolveForEveryPieceTheHelperDraws) {
    // The helper draws its piece at random: ask often enough to see each piece of each set.
    eng::Random::shared().seed(1);
    // The set folds repeated draws into one entry per path. There are 28 types, 6 skins and 60
    // draws, so 10080 calls in all; if the pieces of a four-piece set are equally likely, 60 draws
    // miss a given one with a chance of 0.75 to the 60th, about 3 in 100 million. The fixed seed
    // keeps the sequence the same from run to run. The total checked at the end, 6 * (32 + 6) =
    // 228, is exact, so an extra path fails as surely as a missing one, including one from the
    // out-of-range types -1 and 26.
    std::set<std::string> seen;
    for (int type = -1; type <= 26; ++type)
        for (int skin = 0; skin <= 5; ++skin)
            for (int draw = 0; draw < 60; ++draw) seen.insert(ResourceChannelUtil::getBrickFlagmentsChannel(type, skin));
    for (const std::string& path : seen) expectKind(path, Kind::Png);
    // 8 four-piece folders and 2 three-piece folders, in 6 skins.
    EXPECT_EQ(seen.size(), 6u * (8 * 4 + 2 * 3));
}

// ---- Shape files ----

bool isConvex(const std::vector<std::pair<double, double>>& pts) {
    // Takes the cross product of each edge with the next and asks that all turns go the same way.
    // Either winding will do, since the first real turn sets the sign. For the square (0,0),
    // (1,0), (1,1), (0,1) each product is 1, so the sign stays 1.
    int sign = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        const auto& a = pts[k];
        // The modulo wraps round to the start, so the turns at the last and the first point are
        // tested as well.
        const auto& b = pts[(k + 1) % pts.size()];
        const auto& c = pts[(k + 2) % pts.size()];
        const double cross = (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
        // Three points in a line make no turn and are passed over; without this, rounding noise
        // there could pick a sign and reject a good polygon.
        if (std::fabs(cross) < 1e-12) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // The sign is still 0 when no turn was found, as with fewer than three points or points all on
    // one line; such a shape has no area and is refused.
    return sign != 0;
}

// Distance from (x, y) to the polygon's edges.
double edgeDistance(const std::vector<std::pair<double, double>>& poly, double x, double y) {
    double best = 1e9;
    // j trails i by one and starts at the last point, so the closing edge from last to first is
    // measured first.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double ax = poly[j].first, ay = poly[j].second, bx = poly[i].first, by = poly[i].second;
        const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        // t is how far along the edge the nearest point lies, held to 0..1 so that it can't leave
        // the segment. For the edge (0,0)-(10,0) and the point (13,4), t is 130 / 100 = 1.3,
        // clamped to 1, and the distance is hypot(3, 4) = 5. An edge of no length takes t = 0,
        // which avoids dividing by zero and measures to its point.
        const double t = len2 > 0 ? std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))));
    }
    return best;
}

// Even-odd rule: a ray runs from the point towards growing x, and each edge it crosses flips the
// answer. In the square from (0,0) to (10,10), the point (5,5) crosses only the side at x = 10,
// one flip, so it is inside.
bool inside(const std::vector<std::pair<double, double>>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        // Testing both ends with the same strict > counts a corner shared by two edges once when
        // the outline passes through the ray's height there. It also rules out level edges before
        // the division, whose divisor would be zero for them.
        if ((a.second > y) != (b.second > y) && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
            in = !in;
    }
    return in;
}

// The brick types whose body comes from a shape file: the odd triangle and the bosses but the box one.
constexpr int kShapeFileTypes[] = {15, 16, 17, 18, 19, 21, 22, 23, 24, 25};

// For each type the file is parsed, its named body found, each polygon turned into picture pixels
// and checked for shape, and then the polygons together are compared with what the picture draws.
// The ASSERTs guard what later lines rely on, and the first to fail ends the test for the
// remaining types too.
TEST(AssetCompleteness, ShapeFilesHoldTheirNamedEntryWithConvexPolygonsThatFollowThePicture) {
    for (int type : kShapeFileTypes) {
        const std::string path = ResourceChannelUtil::getBrickJsonChannel(type);
        const std::string name = ResourceChannelUtil::getBrickStr(type);
        SCOPED_TRACE(path);
        const std::string text = assets::readBytes(assets::root() / path);
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        ASSERT_FALSE(doc.HasParseError()) << "offset " << doc.GetErrorOffset();
        // HasMember comes before each lookup because RapidJSON's operator[] asserts on a name that
        // isn't there.
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("rigidBodies") && doc["rigidBodies"].IsArray());
        // Points into doc, which must outlive it. The loop doesn't stop at a match, so if two
        // bodies share the name the last one is used.
        const rapidjson::Value* body = nullptr;
        for (const auto& b : doc["rigidBodies"].GetArray())
            if (b.IsObject() && b.HasMember("name") && b["name"].IsString() && name == b["name"].GetString()) body = &b;
        ASSERT_NE(body, nullptr) << "no body named " << name;
        ASSERT_TRUE(body->HasMember("origin") && (*body)["origin"].IsObject());
        ASSERT_TRUE(body->HasMember("polygons") && (*body)["polygons"].IsArray() && !(*body)["polygons"].Empty());

        // The picture the polygons describe: units of its width from its lower-left corner.
        const assets::Picture picture(assets::root() / ResourceChannelUtil::getBrickTextureChannel(type, 0));
        ASSERT_NE(picture.surface, nullptr);
        const double w = picture.w(), h = picture.h();
        std::vector<std::vector<std::pair<double, double>>> polys;
        for (const auto& poly : (*body)["polygons"].GetArray()) {
            ASSERT_TRUE(poly.IsArray() && poly.Size() >= 3);
            std::vector<std::pair<double, double>> pts;
            for (const auto& pt : poly.GetArray()) {
                ASSERT_TRUE(pt.IsObject() && pt.HasMember("x") && pt["x"].IsNumber() && pt.HasMember("y") && pt["y"].IsNumber());
                // Both coordinates are in units of the picture's width, so y is scaled by w and
                // not by h, then flipped because the file counts up from the bottom and pixels
                // count down from the top. In a picture of 200 x 300, the point (0.5, 1.0) lands
                // at x = 100, y = 300 - 200 = 100.
                const double x = pt["x"].GetDouble() * w, y = h - pt["y"].GetDouble() * w;   // to picture pixels
                // Half a pixel of slack allows for coordinates rounded when they were written.
                EXPECT_TRUE(x >= -0.5 && x <= w + 0.5 && y >= -0.5 && y <= h + 0.5) << x << ", " << y;
                pts.push_back({x, y});
            }
            EXPECT_TRUE(isConvex(pts)) << "polygon " << polys.size() << " is not convex";
            polys.push_back(pts);
        }
        // Follows the outline: inside the polygons the picture is drawn, and outside them it is empty
        // but for the outline, at most 10 pixels out.
        int insideCount = 0, insideOpaque = 0, opaque = 0, opaqueNear = 0;
        // Samples every third pixel both ways, about a ninth of the picture, which keeps the work
        // per polygon low. The four counts cover the same samples, so their ratios can be
        // compared.
        for (int y = 1; y < h; y += 3) {
            for (int x = 1; x < w; x += 3) {
                bool in = false, near = false;
                for (const auto& p : polys) {
                    in = in || inside(p, x, y);
                    // The polygons count as one shape: a sample is near if it is inside or close
                    // to at least one of them. Being inside settles it without the costlier edge
                    // distance, and this must follow the update of `in` above for that to work.
                    near = near || in || edgeDistance(p, x, y) <= 10;
                }
                const bool drawn = picture.alpha(x, y) > 0;
                insideCount += in;
                insideOpaque += in && drawn;
                opaque += drawn;
                opaqueNear += drawn && near;
            }
        }
        // Of 10000 samples inside, more than 9700 must be drawn. The comparison is strict, so a
        // shape that covers no sample at all fails as well, since 0 is not greater than 0; the
        // same goes for an entirely transparent picture in the next check.
        EXPECT_GT(insideOpaque, insideCount * 0.97) << "polygons cover empty picture";
        EXPECT_GT(opaqueNear, opaque * 0.99) << "picture drawn outside the polygons";
    }
}

// ---- Patterns the game expands: animation frames, themes, pages ----

struct Pattern {
    // Needs a single %d, which format() fills with each number from first to last, both included.
    const char* pattern;
    int first, last;
};

// Two tests read this table. A pattern with "effect/" in its path is also held to have frames that
// differ from one another, so a set that may repeat a picture can't go under such a path.
constexpr Pattern kPatterns[] = {
    {"texture/gamescene/bg/bg_%d.png", 1, 5},
    {"texture/gamescene/bg/bottom_%d.png", 1, 5},
    {"texture/gamescene/brick/texture/solarsystem/solarsystemboss_%d.png", 0, 9},
    {"texture/gamescene/effect/solarsystem/die_%d.png", 0, 4},
    {"texture/gamescene/effect/rosary/rosary_skill_%d.png", 0, 4},
    {"texture/gamescene/effect/rosary/rosary_%d.png", 0, 7},
    {"texture/gamescene/effect/nuclear/nuclear_effect_%d.png", 0, 4},
    {"texture/gamescene/effect/weapon/fireshuri/%d.png", 0, 5},
    {"texture/gamescene/effect/firebuff/firebuff_%d.png", 0, 4},
    {"texture/gamescene/effect/drill/effect_drill_%d.png", 0, 3},
    {"texture/gamescene/effect/thunderknife/%d.png", 0, 5},
    {"texture/gamescene/effect/thundershuriken/%d.png", 0, 5},
    {"texture/gamescene/effect/curse/effect_curse_%d.png", 0, 4},
    {"texture/gamescene/effect/ghost/effect_ghost_%d.png", 0, 2},
    {"texture/gamescene/effect/spark/%d.png", 1, 3},
    {"texture/gamescene/effect/zoom/%d.png", 0, 2},
    {"texture/gamescene/effect/broken/smoke/%d.png", 0, 4},
};

TEST(AssetCompleteness, EveryFrameAndThemePatternIsComplete) {
    for (const Pattern& p : kPatterns)
        for (int i = p.first; i <= p.last; ++i) expectKind(format(p.pattern, i), Kind::Png);
}

TEST(AssetCompleteness, AnimationFramesDiffer) {
    // An animation whose frames are all the same picture does not animate.
    for (const Pattern& p : kPatterns) {
        // Only paths holding "effect/" are treated as animations, which leaves out the backgrounds
        // and the boss pictures; a single frame has nothing to differ from.
        if (std::string(p.pattern).find("effect/") == std::string::npos || p.last == p.first) continue;
        std::set<std::string> frames;
        for (int i = p.first; i <= p.last; ++i) frames.insert(assets::readBytes(assets::root() / format(p.pattern, i)));
        // The set keeps one copy of equal contents, so any repeated frame makes it smaller than
        // the range: firebuff runs from 0 to 4 and must give 5 entries. File bytes are compared,
        // not decoded pixels.
        EXPECT_EQ(frames.size(), static_cast<size_t>(p.last - p.first + 1)) << p.pattern;
    }
}

// ---- Fixed paths ----

#define GS "texture/gamescene/"
// The prefixes are macros because only neighbouring string literals are joined by the compiler: MS
// "x.png" becomes "texture/menuscene/x.png", a constant the constexpr tables can hold. A named
// constant would not join this way.
#define MS "texture/menuscene/"
#define SH "texture/share/"

// Buttons with a normal and a pressed ("_s") picture; the path is given without ".png".
constexpr const char* kButtons[] = {
    GS "ui/puase_btn", GS "ui/pause/bgmbtn", GS "ui/pause/sfxbtn", GS "ui/pause/homebtn", GS "ui/pause/resumebtn",
    GS "ui/result/btn_shuriken", GS "ui/result/btn_knife", GS "ui/result/upgradebtn", GS "ui/result/moregamesbtn",
    GS "ui/result/youtubebtn", GS "ui/result/facebookbtn", MS "shopbtn", MS "startbtn2", MS "btn_setting",
    MS "startbtn", MS "listboard/typebtn", MS "listboard/bar/btn", MS "resetbtn", MS "reset/btn_premium",
    MS "reset/btn_normal", MS "setting/btn_rank", MS "setting/btn_credit", MS "store/btn_back", SH "popup/xbtn",
    SH "yesno/btn_normal", SH "btn/okbtn",
};

// An entry ending in "startbtn" stands for startbtn.png and startbtn_s.png. Both must be PNGs, and
// their bytes must differ, so a pressed picture that is a plain copy of the normal one is caught.
TEST(AssetCompleteness, EveryButtonHasItsPressedTwin) {
    for (const char* button : kButtons) {
        expectKind(std::string(button) + ".png", Kind::Png);
        expectKind(std::string(button) + "_s.png", Kind::Png);
        EXPECT_NE(assets::readBytes(assets::root() / (std::string(button) + ".png")),
                  assets::readBytes(assets::root() / (std::string(button) + "_s.png")))
            << button << ": the pressed picture is the normal one";
    }
}

// The kind is stated per entry because the table mixes pictures, fonts, text and sounds. It is
// checked against the file's content, so a WAV stored under an .mp3 name fails.
struct Fixed {
    const char* path;
    Kind kind;
};

constexpr Fixed kFixed[] = {
    {GS "bg/bg_solarsystem.png", Kind::Png}, {GS "bg/bottom_solarsystem.png", Kind::Png},
    {GS "brick/box.png", Kind::Png}, {GS "player/bar.png", Kind::Png}, {GS "player/leftlongbar.png", Kind::Png},
    {GS "player/rightlongbar.png", Kind::Png}, {GS "player/longbar.png", Kind::Png},
    {GS "player/arrowmuzzle.png", Kind::Png}, {GS "player/bigarrowmuzzle.png", Kind::Png},
    {GS "player/addmuzzle.png", Kind::Png}, {GS "player/buffeffect_shuriken.png", Kind::Png},
    {GS "player/buffeffect_knife.png", Kind::Png}, {GS "arrow/normal.png", Kind::Png}, {GS "arrow/big.png", Kind::Png},
    {GS "weapon/mace.png", Kind::Png}, {GS "weapon/bullet.png", Kind::Png},
    {GS "effect/dropweapon.png", Kind::Png}, {GS "effect/thunderknife/zeus.png", Kind::Png},
    {GS "effect/poseidon/water.png", Kind::Png}, {GS "effect/weapon/beam/beam.png", Kind::Png},
    {GS "effect/cross/cross_effect_1.png", Kind::Png}, {GS "effect/countdown/edge.png", Kind::Png},
    {GS "ui/bg.png", Kind::Png}, {GS "ui/progress_bg.png", Kind::Png}, {GS "ui/progress_full.png", Kind::Png},
    {GS "ui/moveflag.png", Kind::Png}, {GS "ui/endflag.png", Kind::Png}, {GS "ui/bossicon.png", Kind::Png},
    {GS "ui/noticebg.png", Kind::Png}, {GS "ui/pause/bg.png", Kind::Png}, {GS "ui/result/adsicon.png", Kind::Png},
    {MS "x.png", Kind::Png}, {MS "power/hill.png", Kind::Png}, {MS "power/ribbon_left.png", Kind::Png},
    {MS "power/ribbon_right.png", Kind::Png}, {MS "listboard/box.png", Kind::Png}, {MS "listboard/topbg.png", Kind::Png},
    {MS "listboard/type_icon_shuriken.png", Kind::Png}, {MS "listboard/type_icon_knife.png", Kind::Png},
    {MS "listboard/type_icon_etc.png", Kind::Png}, {MS "listboard/newicon.png", Kind::Png},
    {MS "listboard/comingsoon.png", Kind::Png}, {MS "listboard/bar/bg.png", Kind::Png},
    {MS "listboard/bar/bgshadow.png", Kind::Png}, {MS "listboard/bar/thumnailbg.png", Kind::Png},
    {MS "listboard/bar/powericon.png", Kind::Png}, {MS "listboard/bar/counticon.png", Kind::Png},
    {MS "listboard/bar/xicon.png", Kind::Png}, {MS "listboard/bar/speedicon.png", Kind::Png},
    {MS "listboard/bar/lock.png", Kind::Png}, {MS "listboard/bar/newlight.png", Kind::Png},
    {MS "stage/bg.png", Kind::Png}, {MS "stage/selectbg.png", Kind::Png}, {MS "stage/arrow.png", Kind::Png},
    {MS "stage/getknifeicon.png", Kind::Png}, {MS "stage/getshurikenicon.png", Kind::Png},
    {MS "stage/botbg.png", Kind::Png}, {MS "stage/progressbarbg.png", Kind::Png}, {MS "stage/progressbar.png", Kind::Png},
    {MS "stage/scoreboard.png", Kind::Png}, {MS "stage/finalicon.png", Kind::Png},
    {MS "stage/finalclearicon.png", Kind::Png}, {MS "reset/basebg.png", Kind::Png}, {MS "reset/leftbg.png", Kind::Png},
    {MS "reset/premiumicon.png", Kind::Png}, {MS "reset/normalicon.png", Kind::Png},
    {MS "reset/sharetag_left.png", Kind::Png}, {MS "reset/sharetag_right.png", Kind::Png},
    {MS "setting/line.png", Kind::Png}, {MS "store/ribbon_shuriken.png", Kind::Png},
    {MS "store/ribbon_knife.png", Kind::Png}, {MS "store/listbg.png", Kind::Png},
    {MS "store/listbgshadow.png", Kind::Png}, {MS "store/thumnail_bg.png", Kind::Png},
    {MS "store/btn_back_shadow.png", Kind::Png}, {MS "newweapon/newbar.png", Kind::Png},
    {MS "newweapon/light.png", Kind::Png}, {MS "newweapon/lightbar.png", Kind::Png},
    {SH "pixel.png", Kind::Png}, {SH "icon/shuricanfragment.png", Kind::Png}, {SH "icon/knifefragment.png", Kind::Png},
    {SH "icon/diafragment.png", Kind::Png}, {SH "moneybar.png", Kind::Png}, {SH "popup/basebg.png", Kind::Png},
    {SH "popup/topbg.png", Kind::Png}, {SH "yesno/bg.png", Kind::Png}, {SH "tuto/buyweaponbg.png", Kind::Png},
    {SH "tuto/gamestartbg.png", Kind::Png}, {SH "tuto/stagestartbg.png", Kind::Png},
    {"texture/splash/splash.png", Kind::Png}, {"texture/splash/splash2.png", Kind::Png},
    {"texture/credit.png", Kind::Png},
    {"UserPrivacy/pop_box_round.png", Kind::Png}, {"UserPrivacy/pop_box_mid.png", Kind::Png},
    {"UserPrivacy/pop_scrollbox_round.png", Kind::Png}, {"UserPrivacy/pop_scrollbox_mid.png", Kind::Png},
    {"UserPrivacy/pop_scroll_round.png", Kind::Png}, {"UserPrivacy/pop_scroll_mid.png", Kind::Png},
    {"UserPrivacy/pop_btn_agree.png", Kind::Png}, {"UserPrivacy/pop_btn_disagree.png", Kind::Png},
    {"UserPrivacy/pop_btn_gotit.png", Kind::Png}, {"UserPrivacy/pop_btn_okay.png", Kind::Png},
    {"UserPrivacy/pop_btn_back_gray.png", Kind::Png}, {"UserPrivacy/pop_img_50.png", Kind::Png},
    {"UserPrivacy/loading.png", Kind::Png}, {"UserPrivacy/gdpr_btn.png", Kind::Png},
    {"crossmarketing/img_close.png", Kind::Png}, {"crossmarketing/img_check.png", Kind::Png},
    {"crossmarketing/img_navigater.png", Kind::Png},
    {"fonts/BebasNeue-Regular.ttf", Kind::Font}, {"UserPrivacy/NotoSans-Bold.ttf", Kind::Font},
    {"UserPrivacy/NotoSans-Regular.ttf", Kind::Font}, {"UserPrivacy/UserPrivacyText.txt", Kind::Text},
    {"sound/bgm.mp3", Kind::Mp3}, {"sound/battle_bgm.mp3", Kind::Mp3}, {"sound/click.wav", Kind::Wav},
    {"sound/buy.wav", Kind::Wav}, {"sound/upgrade.wav", Kind::Wav}, {"sound/reset.wav", Kind::Wav},
    {"sound/new_weapon.wav", Kind::Wav}, {"sound/ticktock.wav", Kind::Wav}, {"sound/time_out.wav", Kind::Wav},
    {"sound/ingame/ad.wav", Kind::Wav}, {"sound/ingame/boss_dead.wav", Kind::Wav},
    {"sound/ingame/broken_box.wav", Kind::Wav}, {"sound/ingame/buff_shield.wav", Kind::Wav},
    {"sound/ingame/hit.wav", Kind::Wav}, {"sound/ingame/knife_buff.wav", Kind::Wav},
    {"sound/ingame/knife_jesus.wav", Kind::Wav}, {"sound/ingame/knife_lazer.wav", Kind::Wav},
    {"sound/ingame/knife_nuclear.wav", Kind::Wav}, {"sound/ingame/knife_shot.wav", Kind::Wav},
    {"sound/ingame/knife_wave.wav", Kind::Wav}, {"sound/ingame/result.wav", Kind::Wav},
    {"sound/ingame/shuriken_big.wav", Kind::Wav}, {"sound/ingame/shuriken_budda.wav", Kind::Wav},
    {"sound/ingame/shuriken_gun.wav", Kind::Wav}, {"sound/ingame/weapon_electronic.wav", Kind::Wav},
    {"sound/ingame/weapon_explosion.wav", Kind::Wav},
};

TEST(AssetCompleteness, EveryFixedPathExistsWithItsKind) {
    for (const Fixed& f : kFixed) expectKind(f.path, f.kind);
}

// Sizes the layouts imply.
struct Sized {
    const char* path;
    int w, h;
};

// Sizes must match to the pixel, because the layouts place and scale these pictures by fixed
// numbers; changing a layout's scale or a picture's size means changing the entry here with it.
constexpr Sized kSized[] = {
    {SH "pixel.png", 4, 4},                          // the dimmers scale it by a quarter of the screen
    {GS "player/bar.png", 600, 50},                  // the bar body
    {GS "bg/bg_1.png", 621, 1104},                   // drawn at scale 2 over 1242 x 2208
    {GS "bg/bg_solarsystem.png", 621, 1104},
    {GS "effect/countdown/edge.png", 711, 1194},     // covers the screen down to scale 1.85
    {"texture/credit.png", 621, 1104},
    {MS "listboard/box.png", 1158, 1518},
    {MS "listboard/topbg.png", 1140, 106},
    {MS "listboard/bar/bg.png", 1041, 190},
    {MS "stage/bg.png", 816, 849},
};

TEST(AssetCompleteness, PicturesHaveTheSizesTheirLayoutsImply) {
    for (const Sized& s : kSized) {
        const auto size = assets::pngSize(assets::root() / s.path);
        // Stops before the optional is dereferenced below.
        ASSERT_TRUE(size) << s.path;
        EXPECT_EQ(size->w, s.w) << s.path;
        EXPECT_EQ(size->h, s.h) << s.path;
    }
    const assets::Picture pixel(assets::root() / SH "pixel.png");
    // The bound 4 is the size kSized gives for this picture, so the two must change together. Each
    // of the 16 pixels must be white and fully opaque, the last two digits being alpha.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel.rgba(x, y), 0xffffffffu) << "pixel " << x << ", " << y;
}

}  // namespace

namespace {

// The five-second warning's edge is drawn at twice its size over the screen's centre and pulses down
// to 1.85 times: at every scale of the pulse it must cover the screen (its own border never shows),
// glow at the screen's edge and change gently, with the middle clear.
TEST(AssetCompleteness, TheCountdownEdgeIsAGlowWithNoEdgeOfItsOwn) {
    assets::Picture edge(assets::root() / "texture/gamescene/effect/countdown/edge.png");
    // The width is 0 when the picture could not be decoded, and the pixel reads below need a
    // surface.
    ASSERT_GT(edge.w(), 0);
    // The two ends of the pulse and one scale between them; the smallest is the tightest for
    // coverage.
    for (double scale : {1.85, 1.9, 2.0}) {
        ASSERT_GE(edge.w() * scale, 1242) << scale;
        // At 1.85 the margin is slim: 1194 * 1.85 = 2208.9 against 2208, while the width has 711 *
        // 1.85 = 1315.35 against 1242. A picture one pixel shorter would leave the screen
        // uncovered.
        ASSERT_GE(edge.h() * scale, 2208) << scale;
        // Where the screen's sides cut the picture.
        const int left = int((edge.w() - 1242 / scale) / 2), bottom = int((edge.h() - 2208 / scale) / 2);
        // left and bottom are how many picture pixels fall off the screen on each side. At scale 2
        // the screen shows 621 x 1104 of them, so both are 45; at 1.85 it shows about 671 x
        // 1193.5, which gives 19 and 0. The glow must still have an alpha of 180 or more at these
        // cuts.
        EXPECT_GE(edge.alpha(left, edge.h() / 2), 180) << "left side at " << scale;
        EXPECT_GE(edge.alpha(edge.w() - 1 - left, edge.h() / 2), 180) << "right side at " << scale;
        // The picture is centred, so the same inset serves the top and the bottom; rows count
        // downward, which puts row `bottom` near the top.
        EXPECT_GE(edge.alpha(edge.w() / 2, bottom), 180) << "top at " << scale;
        EXPECT_GE(edge.alpha(edge.w() / 2, edge.h() - 1 - bottom), 180) << "bottom at " << scale;
    }
    int stepMax = 0;
    for (int y = 0; y < edge.h(); ++y)
        for (int x = 1; x < edge.w(); ++x) {
            // Compares each pixel with its left neighbour, and with the one above except in the
            // first row; x starts at 1 so that x - 1 stays in the picture.
            stepMax = std::max(stepMax, std::abs(edge.alpha(x, y) - edge.alpha(x - 1, y)));
            if (y > 0) stepMax = std::max(stepMax, std::abs(edge.alpha(x, y) - edge.alpha(x, y - 1)));
        }
    // With at most 16 per pixel, falling from an alpha of 180 at the sides to 0 in the middle
    // takes 12 pixels or more, so the glow can't end in a visible line.
    EXPECT_LE(stepMax, 16) << "no hard step between neighbouring pixels";
    EXPECT_EQ(edge.alpha(edge.w() / 2, edge.h() / 2), 0) << "the middle of the screen stays clear";
}

}  // namespace

#include "tools/assetgen/Credits.h"

namespace {

// The credits name every library the game ships with (those it links and those they bring to read
// pictures, fonts and sounds and to speak TLS) and both fonts, each with a licence.
TEST(AssetCompleteness, TheCreditsNameEveryShippedLibraryAndFont) {
    // Filled from all sections together, so a library may move from one section to another without
    // failing the test.
    std::set<std::string> named;
    for (const gen::CreditSection& section : gen::kCreditSections)
        for (const gen::Credit& credit : section.credits) {
            named.insert(credit.name);
            // Asks for at least four characters, which refuses an empty licence and also a bare
            // three-letter one such as "MIT".
            EXPECT_GT(std::string(credit.licence).size(), 3u) << credit.name;
        }
    // Names must match the credits letter for letter, the "(web)" endings included. The list is
    // kept by hand: a newly shipped library has to be added here as well as to the credits for the
    // test to hold it. Credits beyond the list are allowed.
    for (const char* shipped : {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "FreeType", "HarfBuzz", "libpng", "zlib",
                                "Chipmunk2D", "SQLite", "RapidJSON", "libcurl", "OpenSSL", "Bebas Neue", "Noto Sans",
                                "stb_image and dr_mp3 (web)", "Emscripten runtime (web)"})
        EXPECT_TRUE(named.count(shipped)) << shipped;
    EXPECT_TRUE(assets::pngSize(assets::root() / "texture/credit.png").has_value());
}

}  // namespace
