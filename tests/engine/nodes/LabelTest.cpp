/*
 * Checks Label from two sides: the layout it computes and what it draws. Sizes, line counts and
 * glyph positions are read straight from labels that need not be in a scene, with SDL_ttf's own
 * measure as the yardstick. Drawing is judged either by the pixels of a canvas or by the quads and
 * batches a RecordingRenderer collects, and for that the label must first be added to the scene.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/nodes/Label.h"
#include "NodeFixture.h"

using namespace eng;

using LabelTest = NodeFixture;

namespace {

// What SDL_ttf itself says the text measures.
Size ttfSize(const char* font, int size, const char* text) {
    // SDL_ttf cannot open a font before it is initialised, and this helper may run before or after
    // a label has done that.
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* f = TTF_OpenFont(font, size);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text, &w, &h);
    TTF_CloseFont(f);
    return {float(w), float(h)};
}

}  // namespace

TEST_F(LabelTest, ContentSizeIsTheRenderedTextsHeadless) {
    for (const char* font : {kNotoSans, kBebasNeue}) {
        Label* label = Label::createWithTTF("STAGE 10", font, 60);
        Size expected = ttfSize(font, 60, "STAGE 10");
        EXPECT_NEAR(label->getContentSize().width, expected.width, 2) << font;
        EXPECT_EQ(label->getContentSize().height, expected.height) << font;
        EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    }
}

TEST_F(LabelTest, OutlineGrowsTheSizeOnEverySideAndKerningWidensIt) {
    Label* plain = Label::createWithTTF("30", kBebasNeue, 170);
    Size base = plain->getContentSize();
    Label* outlined = Label::createWithTTF("30", kBebasNeue, 170);
    outlined->enableOutline({232, 72, 72, 255}, 8);
    // An outline of 8 adds 8 on both sides of each axis, so 16 in width and in height.
    EXPECT_EQ(outlined->getContentSize(), (Size{base.width + 16, base.height + 16}));
    outlined->disableOutline();
    EXPECT_EQ(outlined->getContentSize(), base);

    Label* kerned = Label::createWithTTF("12345", kBebasNeue, 100);
    float before = kerned->getContentSize().width;
    kerned->setAdditionalKerning(1.5f);
    EXPECT_NEAR(kerned->getContentSize().width, before + 4 * 1.5f, 1);     // between five glyphs
    // The new kerning replaces the old one: four gaps of 10 make 40 over the unkerned width, where
    // adding to the earlier 1.5 would make 46.
    kerned->setAdditionalKerning(10);
    EXPECT_NEAR(kerned->getContentSize().width, before + 40, 1);
}

TEST_F(LabelTest, WrappingKeepsEveryLineWithinTheWidth) {
    // The long word has no space to break at, so in the narrow widths it has to be split inside to
    // keep the limit.
    std::string text = "In order to receive better rewards and personalized contents, please read below. "
                       "Averyveryverylongwordthatcannotfitononelineatall ends it.";
    for (float width : {820.0f, 300.0f, 120.0f}) {
        Label* label = Label::createWithTTF(text, kNotoSans, 32, width);
        EXPECT_LE(label->getContentSize().width, width) << width;
        EXPECT_GT(label->getLineCount(), 1u) << width;
        for (const auto& line : label->layout().lines) EXPECT_LE(line.width, width) << width;
    }
    Label* wide = Label::createWithTTF("two words", kNotoSans, 32, 2000);
    EXPECT_EQ(wide->getLineCount(), 1u);
}

TEST_F(LabelTest, NewlinesAndLineSeparatorsBreakLinesAndAlignmentPlacesThem) {
    Label* label = Label::createWithTTF("WIDE LINE\nab\u2028c", kNotoSans, 40, 0, TextAlignment::Center);
    ASSERT_EQ(label->getLineCount(), 3u);
    const TextLayout& l = label->layout();
    // Three lines are two skips from line to line plus the height of the last one, rounded up to a
    // whole pixel.
    EXPECT_FLOAT_EQ(label->getContentSize().height, std::ceil(2 * l.lineSkip + l.lineHeight));
    // Copied as a number, because each change of alignment below lays the text out again; the
    // layout itself is fetched anew every time.
    float widest = l.lines[0].width;
    EXPECT_NEAR(l.lines[1].glyphs[0].x, (widest - l.lines[1].width) / 2, 1.5f);
    label->setAlignment(TextAlignment::Right);
    EXPECT_NEAR(label->layout().lines[1].glyphs[0].x, widest - label->layout().lines[1].width, 1.5f);
    label->setAlignment(TextAlignment::Left);
    EXPECT_NEAR(label->layout().lines[1].glyphs[0].x, 0, 1.5f);
}

TEST_F(LabelTest, AnOutlinedLabelDrawsOutlineAroundItsFill) {
    Label* label = Label::createWithTTF("I", kBebasNeue, 150);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({255, 0, 0, 255}, 6);
    label->setPosition(100, 100);
    scene->addChild(label);
    auto canvas = draw(200, 200);
    // Along the middle row: black, then red, then white, then red again, then black.
    std::string runs;
    for (int x = 0; x < 200; ++x) {
        Color4B c = at(*canvas, float(x), 100);
        // Blended edge pixels match no class and are skipped: a pink (255, 128, 128) is neither
        // white nor red. Equal neighbours collapse into one letter, so the single stroke of the
        // "I" leaves just five runs.
        char k = c.r > 200 && c.g > 200 ? 'W' : c.r > 200 && c.g < 60 ? 'R' : c.r < 30 && c.g < 30 ? 'B' : '?';
        if (k != '?' && (runs.empty() || runs.back() != k)) runs += k;
    }
    EXPECT_EQ(runs, "BRWRB");
}

TEST_F(LabelTest, EmptyAndVeryLongTextsAreSafe) {
    Label* empty = Label::createWithTTF("", kNotoSans, 40);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    scene->addChild(empty);
    EXPECT_EQ(quadsDrawn(), 0u);
    empty->setString("x");
    EXPECT_GT(empty->getContentSize().width, 0);

    Label* huge = Label::createWithTTF(std::string(3000, 'W'), kNotoSans, 40);
    EXPECT_GT(huge->getContentSize().width, 4096 * 2);
    scene->addChild(huge);
    RecordingRenderer r;
    scene->visit(r, Affine::identity());
    r.flush();
    // A line wider than 8192 cut into textures of at most 4096 needs three pieces or more.
    EXPECT_GT(r.quadCount(), 2u);                // drawn in pieces no device refuses
    for (size_t i = 0; i < r.batchCount(); ++i) {
        if (!r.batch(i).texture) continue;
        EXPECT_LE(r.batch(i).texture->width(), 4096);
        EXPECT_LE(r.batch(i).texture->height(), 4096);
    }
}

TEST_F(LabelTest, AMissingFontLeavesAnEmptyLabelLoggedOnce) {
    testing::internal::CaptureStderr();
    Label* a = Label::createWithTTF("HELLO", "fonts/Absent.ttf", 50);
    Label* b = Label::createWithTTF("HELLO", "fonts/Absent.ttf", 50);
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getContentSize(), (Size{0, 0}));
    const std::string line = "missing font \"fonts/Absent.ttf\"";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The first and the last match are at the same place only if the line occurs once, though two
    // labels asked for the font.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "logged more than once: " << log;
    scene->addChild(a);
    EXPECT_EQ(quadsDrawn(), 0u);
    NodeDescription d;
    a->describe(d);
    EXPECT_EQ(d.text, "HELLO");
}
