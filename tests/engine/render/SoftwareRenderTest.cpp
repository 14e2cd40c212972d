/*
 * Draws with the software canvas and checks the resulting pixels, along with the Letterbox
 * arithmetic that places a design area inside an output of another shape. A test clears the
 * canvas, draws through its renderer, calls finish() and only then reads pixels or saves a PNG.
 * Design coordinates have y pointing up while pixels and image rows run down from the top, so the
 * tests flip y when they look up a design point. The last test works at full screen size with a
 * large turned picture, where sampling is hardest to get right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/render/ImageCodec.h"
#include "engine/render/Letterbox.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

constexpr int kSide = 200;

// Scales first, then turns, then moves the origin to `at`. At 90 degrees and scale 1 the x axis
// ends up pointing along (0, -1) and the y axis along (1, 0), which is clockwise with y up.
Affine rotateScale(float degrees, float sx, float sy, Vec2 at) {
    float r = degrees * float(std::numbers::pi) / 180, c = std::cos(r), s = std::sin(r);
    return {c * sx, -s * sx, s * sy, c * sy, at.x, at.y};     // clockwise, as nodes turn
}

// With all texels alike, the colour sampled does not depend on where in the texture a pixel falls.
RefPtr<Texture> solid(Color4B color, int w = 4, int h = 4) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {color.r, color.g, color.b, color.a});
    return Texture::create(w, h, std::move(px));
}

// Alpha is left out of the comparison; a tolerance of 0 asks for an exact match of the three
// colours.
void expectNear(Color4B actual, Color4B expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

}  // namespace

class SoftwareRenderTest : public ::testing::Test {
protected:
    // The canvas and its design area are both 200 by 200, so one unit is one pixel and there are
    // no bars. Design point (25, 75) is therefore read at pixel (25, 125).
    void SetUp() override {
        std::string error;
        canvas = SoftwareCanvas::create(kSide, kSide, {kSide, kSide}, error);
        ASSERT_TRUE(canvas) << error;
        canvas->clear({0, 0, 0, 255});
    }
    void TearDown() override { AutoreleasePool::shared().drain(); }     // the end of a frame
    // The pixel whose square holds the design point (y upward).
    Color4B at(Vec2 p) const { return canvas->pixel(int(std::floor(p.x)), int(std::floor(kSide - p.y))); }

    std::unique_ptr<SoftwareCanvas> canvas;
    RefPtr<Texture> white = solid({255, 255, 255, 255});
};

TEST_F(SoftwareRenderTest, RotatedScaledQuadCornersLandWhereTheTransformSays) {
    Rect local{0, 0, 40, 20};
    Affine world = rotateScale(30, 1.5f, 2, {70, 60});
    drawRect(canvas->renderer(), world, local, white.get(), {0, 0, 1, 1}, {255, 255, 255, 255});
    canvas->finish();
    // Each corner is probed 3 units towards the centre, which must be white, and 3 units away from
    // it, which must still be black. The gap keeps the probes clear of rounding at the edges.
    // Local corner (40, 0), for example, lands near (122, 30): 70 + 40 * 1.5 * cos 30 and 60 - 40
    // * 1.5 * sin 30.
    Vec2 centre = world.apply({20, 10});
    for (Vec2 corner : {Vec2{0, 0}, Vec2{40, 0}, Vec2{0, 20}, Vec2{40, 20}}) {
        Vec2 w = world.apply(corner);
        Vec2 in = (centre - w).normalized() * 3;
        std::string where = "corner at " + std::to_string(w.x) + "," + std::to_string(w.y);
        EXPECT_EQ(at(w + in), (Color4B{255, 255, 255, 255})) << where;
        EXPECT_EQ(at(w - in), (Color4B{0, 0, 0, 255})) << where;
    }
}

TEST_F(SoftwareRenderTest, TextureRowsRunDownFromTheTopOfTheQuad) {
    // 2 × 2: red, green over blue, white (top row first).
    auto quarters = Texture::create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    drawRect(canvas->renderer(), Affine::identity(), {0, 0, 100, 100}, quarters, {0, 0, 1, 1}, {255, 255, 255, 255});
    canvas->finish();
    // The probes sit at the centres of the four 50-unit quarters, well away from the borders where
    // neighbouring texels meet. The first row of the data has to show up at the larger y.
    EXPECT_EQ(at({25, 75}), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at({75, 75}), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(at({25, 25}), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at({75, 25}), (Color4B{255, 255, 255, 255}));
}

// One draw and the colour it should leave. When `textured` is false the quad is a plain fill and
// the texel plays no part.
struct TintCase {
    const char* name;
    Color4B texel, tint, background;
    float globalOpacity;
    bool textured;
    Color4B expected;
};

class TintTest : public SoftwareRenderTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TintOpacityAndBlendingMultiplyAsExpected) {
    const TintCase& c = GetParam();
    // Replaces the black from SetUp, since the blended result depends on what lies below.
    canvas->clear(c.background);
    auto texture = solid(c.texel);
    canvas->renderer().setGlobalOpacity(c.globalOpacity);
    drawRect(canvas->renderer(), Affine::identity(), {10, 10, 50, 50}, c.textured ? texture.get() : nullptr, {0, 0, 1, 1},
             c.tint);
    canvas->finish();
    // (35, 35) is the middle of the quad, which spans 10 to 60, and may be one level off from
    // rounding. (100, 100) lies outside and must keep the background exactly.
    expectNear(at({35, 35}), c.expected, 1, c.name);
    expectNear(at({100, 100}), c.background, 0, c.name);
}

// The source colour is texel times tint, and its alpha is also scaled by the global opacity. In
// "over grey" white at alpha 128 gives 128 + 100 * 127 / 255, about 178; in "texel alpha" red at
// 64 over blue gives 64 red and 191 blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, TintTest,
    ::testing::Values(
        TintCase{"tint", {255, 255, 255, 255}, {200, 100, 50, 255}, {0, 0, 0, 255}, 1, true, {200, 100, 50, 255}},
        TintCase{"tint times texel", {128, 255, 0, 255}, {255, 128, 255, 255}, {0, 0, 0, 255}, 1, true, {128, 128, 0, 255}},
        TintCase{"half opacity", {255, 255, 255, 255}, {200, 100, 50, 128}, {0, 0, 0, 255}, 1, true, {100, 50, 25, 255}},
        TintCase{"global opacity", {255, 255, 255, 255}, {200, 100, 50, 255}, {0, 0, 0, 255}, 0.5f, true, {100, 50, 25, 255}},
        TintCase{"over grey", {255, 255, 255, 255}, {255, 255, 255, 128}, {100, 100, 100, 255}, 1, true, {178, 178, 178, 255}},
        TintCase{"texel alpha", {255, 0, 0, 64}, {255, 255, 255, 255}, {0, 0, 255, 255}, 1, true, {64, 0, 191, 255}},
        TintCase{"colour fill", {0, 0, 0, 0}, {10, 200, 30, 255}, {0, 0, 0, 255}, 1, false, {10, 200, 30, 255}},
        TintCase{"transparent fill", {0, 0, 0, 0}, {255, 255, 255, 0}, {40, 40, 40, 255}, 1, false, {40, 40, 40, 255}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "tint times
        // texel" becomes tint_times_texel. Names must still differ after this. The cast is needed
        // because isalnum is undefined for negative char values.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(SoftwareRenderTest, ClipsNestAsIntersectionsAndPopBack) {
    Renderer& r = canvas->renderer();
    r.pushClip({50, 50, 100, 100});
    r.pushClip({100, 100, 100, 100});           // leaves 100..150 on both axes
    drawRect(r, Affine::identity(), {0, 0, 200, 200}, nullptr, {}, {255, 0, 0, 255});
    r.popClip();
    // With one clip left, 50 to 150, this quad shows only from 50 to 100 on both axes.
    drawRect(r, Affine::identity(), {0, 0, 100, 100}, nullptr, {}, {0, 0, 255, 255});
    r.popClip();
    drawRect(r, Affine::identity(), {0, 180, 20, 20}, nullptr, {}, {0, 255, 0, 255});
    canvas->finish();
    EXPECT_EQ(at({120, 120}), (Color4B{255, 0, 0, 255}));
    // The second rectangle on its own reaches 200, so this pixel would be red if a push replaced
    // the clip instead of narrowing it.
    EXPECT_EQ(at({160, 120}), (Color4B{0, 0, 0, 255}));     // outside the inner clip
    EXPECT_EQ(at({90, 90}), (Color4B{0, 0, 255, 255}));      // inside the outer clip only
    EXPECT_EQ(at({40, 40}), (Color4B{0, 0, 0, 255}));        // outside both
    EXPECT_EQ(at({10, 190}), (Color4B{0, 255, 0, 255}));     // after both pops
}

TEST_F(SoftwareRenderTest, AnEmptyClipDrawsNothing) {
    Renderer& r = canvas->renderer();
    r.pushClip({10, 10, 50, 50});
    r.pushClip({100, 100, 50, 50});             // disjoint: nothing left
    drawRect(r, Affine::identity(), {0, 0, 200, 200}, nullptr, {}, {255, 0, 0, 255});
    r.popClip();
    r.popClip();
    canvas->finish();
    // Each probe lies inside one of the two rectangles, so either clip applied alone would let red
    // through at one of them.
    EXPECT_EQ(at({30, 30}), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(at({120, 120}), (Color4B{0, 0, 0, 255}));
}

TEST_F(SoftwareRenderTest, ADesignAreaOfAnotherShapeIsLetterboxed) {
    std::string error;
    // The scale is the smaller of 300 / 100 and 100 / 100, so 1. The 200 pixels left over are
    // split evenly, and the design area covers pixel columns 100 to 199.
    auto wide = SoftwareCanvas::create(300, 100, {100, 100}, error);     // bars left and right
    ASSERT_TRUE(wide) << error;
    wide->clear({0, 0, 0, 255});
    drawRect(wide->renderer(), Affine::identity(), {0, 0, 100, 100}, nullptr, {}, {255, 255, 255, 255});
    wide->finish();
    EXPECT_EQ(wide->pixel(99, 50), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(wide->pixel(101, 50), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(wide->pixel(198, 50), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(wide->pixel(201, 50), (Color4B{0, 0, 0, 255}));
}

// What reaches past the design area (a bar at the field's edge, an arrow) never shows in the bars,
// with no clip pushed, with one that reaches into the bars too, and after the output was cleared.
TEST_F(SoftwareRenderTest, NothingIsDrawnInTheLetterboxBars) {
    std::string error;
    auto wide = SoftwareCanvas::create(300, 100, {100, 100}, error);
    ASSERT_TRUE(wide) << error;
    for (bool pushed : {false, true}) {
        wide->clear({0, 0, 0, 255});
        Renderer& r = wide->renderer();
        // Design x from -100 to 200 is output x from 0 to 300, so both this clip and the quad
        // below span the whole output, bars included.
        if (pushed) r.pushClip({-100, 0, 300, 100});
        drawRect(r, Affine::identity(), {-100, 0, 300, 100}, nullptr, {}, {255, 255, 255, 255});
        if (pushed) r.popClip();
        wide->finish();
        for (int x : {0, 50, 99, 201, 250, 299}) EXPECT_EQ(wide->pixel(x, 50), (Color4B{0, 0, 0, 255})) << x << " " << pushed;
        EXPECT_EQ(wide->pixel(101, 50), (Color4B{255, 255, 255, 255}));
        EXPECT_EQ(wide->pixel(198, 50), (Color4B{255, 255, 255, 255}));
    }
}

TEST(LetterboxTest, MapsDesignUnitsBothWaysAndPutsBarsOutside) {
    // The scale is the smaller of the two side ratios, and each offset is half of what is left
    // over. For 1000 by 1104 that is min(0.805, 0.5) = 0.5, then (1000 - 1242 * 0.5) / 2 = 189.5.
    struct Case { float w, h, scale, offX, offY; } cases[] = {
        {621, 1104, 0.5f, 0, 0},            // same shape, half size
        {1000, 1104, 0.5f, 189.5f, 0},      // wide window: side bars
        {621, 2000, 0.5f, 0, 448},          // tall window: bars above and below
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.w, c.h, {1242, 2208});
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offY);
        Vec2 design{300, 400};
        Vec2 back = box.toDesign(box.toOutput(design));
        EXPECT_NEAR(back.x, design.x, 1e-3);
        EXPECT_NEAR(back.y, design.y, 1e-3);
        EXPECT_NEAR(box.toDesign({c.offX, c.offY}).y, 2208, 1e-3);     // the top-left corner of the area
    }
    // Output x 10 is in the left bar, which is 189.5 wide, so it maps to (10 - 189.5) / 0.5 = -359
    // rather than being pulled to the edge.
    EXPECT_LT(Letterbox::fit(1000, 1104, {1242, 2208}).toDesign({10, 500}).x, 0);
    // A window with no width gives scale 0, and mapping back must still answer with a point
    // outside the design area.
    Letterbox sliver = Letterbox::fit(0, 500, {1242, 2208});
    EXPECT_EQ(sliver.scale, 0);
    EXPECT_LT(sliver.toDesign({0, 0}).x, 0);    // no division by zero, nothing inside
}

TEST_F(SoftwareRenderTest, SavedPngReadsBackAndABadPathIsNamed) {
    drawRect(canvas->renderer(), Affine::identity(), {0, 0, 50, 50}, nullptr, {}, {10, 20, 30, 255});
    canvas->finish();
    TempDir dir;
    std::string error;
    ASSERT_TRUE(canvas->savePng(dir.file("shot.png"), error)) << error;
    std::ifstream in(dir.file("shot.png"), std::ios::binary);
    // The empty braces become the end-of-stream iterator, so the whole file is read.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(decodeImage(bytes, w, h, rgba, error)) << error;
    EXPECT_EQ(w, kSide);
    EXPECT_EQ(h, kSide);
    // Image rows start at the top, so the quad at the design origin is in the last row: (199 *
    // 200) * 4 = 159200 is the byte where its first pixel begins.
    size_t bottomLeft = (size_t(kSide - 1) * kSide) * 4;
    EXPECT_EQ(rgba[bottomLeft], 10);
    EXPECT_EQ(rgba[bottomLeft + 2], 30);

    // The folder does not exist, so saving has to fail, and the message must contain the full
    // path.
    std::string bad = dir.file("no/such/dir/shot.png");
    EXPECT_FALSE(canvas->savePng(bad, error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
}

// A large turned picture (the new-weapon reveal's light, at its two turns, on the game's screen)
// samples the texel under each pixel, the same on every draw. SDL's software blitter overflows on a
// triangle that large and reads from anywhere in memory unless the quad is cut smaller.
TEST(SoftwareRenderLargeTest, ALargeTurnedPictureSamplesWhereItShouldEveryTime) {
    constexpr int kWidth = 1242, kHeight = 2208, kTex = 1000;
    std::vector<uint8_t> px;
    for (int y = 0; y < kTex; ++y)
        for (int x = 0; x < kTex; ++x) px.insert(px.end(), {uint8_t(x < kTex / 2 ? 255 : 0), uint8_t(x < kTex / 2 ? 0 : 255), 0, 255});
    RefPtr<Texture> halves = Texture::create(kTex, kTex, std::move(px));     // red left, green right
    // The tint leaves the red half at 255 and lowers the green half to 230. Its blue has no
    // effect, as the texels hold none.
    const Color4B tint{255, 230, 171, 255}, red{255, 0, 0, 255}, green{0, 230, 0, 255};
    for (float degrees : {66.75f, 113.25f}) {
        // The picture becomes 1500 pixels on a side, centred on the screen, so parts of it reach
        // past the left and right edges.
        const Affine world = rotateScale(degrees, 1.5f, 1.5f, {621, 1104});
        std::vector<Color4B> first;
        // Both passes use a new canvas, so a difference between them can come only from the
        // drawing itself.
        for (int pass = 0; pass < 2; ++pass) {
            std::string error;
            auto canvas = SoftwareCanvas::create(kWidth, kHeight, {kWidth, kHeight}, error);
            ASSERT_TRUE(canvas) << error;
            canvas->clear({0, 0, 0, 255});
            drawRect(canvas->renderer(), world, {-500, -500, 1000, 1000}, halves.get(), {0, 0, 1, 1}, tint);
            canvas->finish();
            std::vector<Color4B> shot;
            // Comparing every seventh pixel both ways keeps this quick while still covering the
            // whole screen.
            for (int y = 0; y < kHeight; y += 7)
                for (int x = 0; x < kWidth; x += 7) shot.push_back(canvas->pixel(x, y));
            if (pass == 0) first = shot;
            else EXPECT_TRUE(shot == first) << "the same draw gave other pixels, turned " << degrees;
            int wrong = 0;
            // Walks a grid in the picture's own coordinates, stopping 20 units short of its edges.
            // The sign of lx tells which half a point belongs to, whatever the turn.
            for (float lx = -480; lx <= 480; lx += 40)
                for (float ly = -480; ly <= 480; ly += 40) {
                    if (std::abs(lx) < 20) continue;    // the seam between the halves
                    Vec2 p = world.apply({lx, ly});
                    // These points of the picture fall outside the screen, where there is no pixel
                    // to read.
                    if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) continue;
                    // Misses are added up so that a bad draw gives one failure with a count
                    // instead of hundreds.
                    wrong += canvas->pixel(int(std::floor(p.x)), int(std::floor(kHeight - p.y))) != (lx < 0 ? red : green);
                }
            EXPECT_EQ(wrong, 0) << "pass " << pass << ", turned " << degrees;
        }
    }
}
