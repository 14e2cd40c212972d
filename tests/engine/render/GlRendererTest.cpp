/*
 * Draws one or two quads over a whole hidden OpenGL window on a virtual X server and reads single
 * pixels back. The fixture brings up the X server, SDL's video, the window, SDL's renderer and the
 * SdlRenderer around it, each needing the one before, and skips the test where Xvfb is not to be
 * had. The test then runs a table of cases, each starting from the same red background. Reading a
 * pixel flushes the queued quads first, so nothing is left waiting when the next case clears the
 * window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "support/VirtualScreen.h"

using namespace eng;

namespace {

constexpr int kSide = 64;

// Expects w * h texels, row by row from the top, and unpacks them to four bytes each in the order
// red, green, blue, alpha.
RefPtr<Texture> picture(const std::vector<Color4B>& texels, int w, int h) {
    std::vector<uint8_t> px;
    for (Color4B c : texels) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return Texture::create(w, h, std::move(px));
}

// One quad over the whole output, or a colour fill when `texture` is null.
void fill(Renderer& renderer, const Texture* texture, Color4B color) {
    drawRect(renderer, Affine{}, Rect{0, 0, kSide, kSide}, texture, Rect{0, 0, 1, 1}, color);
}

}  // namespace

// The window's renderer under Xvfb, the one a desktop game gets without a GPU (Mesa's rasteriser).
// It draws what is opaque everywhere without blending: these check that the pixels stay those of
// blending, and that a batch that must blend after one that did not still does.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
#if SKIRMORA_ADDRESS_SANITIZER
        GTEST_SKIP() << "the X client libraries keep memory to the end; the leak checker would blame it on us";
#endif
        if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
        // The X server has to be running before SDL's video starts, as that is when SDL connects
        // to a display.
        ASSERT_TRUE(screen.start()) << "no X server could be started";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("gl-renderer-test", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = std::make_unique<SdlRenderer>(sdl);
        // Window and design area are both 64 by 64, so the scale is 1 and there are no bars: a
        // design unit is a pixel.
        renderer->setViewport(Letterbox::fit(kSide, kSide, {kSide, kSide}));
        // The test clears with whatever draw colour SDL holds, so this red is the background its
        // expected values count on.
        SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    // GoogleTest runs this after a skipped or failed SetUp too, so window and sdl may still be
    // null. The order is the reverse of SetUp: the wrapper goes before the SDL renderer it draws
    // with, and the X server last.
    void TearDown() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        AutoreleasePool::shared().drain();
        screen.stop();
    }
    // Takes output pixels with y counted from the top. A failed read is recorded as a test failure
    // and gives all zeros.
    Color4B pixel(int x, int y) {
        renderer->flush();
        uint8_t rgba[4] = {};
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    VirtualScreen screen;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(GlRendererTest, OpaqueDrawsReplaceAndEverythingElseStillBlends) {
    const RefPtr<Texture> blue = picture(std::vector<Color4B>(16, Color4B{0, 0, 255, 255}), 4, 4);
    const RefPtr<Texture> green = picture(std::vector<Color4B>(16, Color4B{0, 255, 0, 255}), 4, 4);
    std::vector<Color4B> holed(16, Color4B{0, 0, 255, 255});
    // Indices 0, 1 and 4, 5 are the first two texels of the top two rows. Each texel covers 16
    // pixels, so the hole spans x and y below 32: pixel (8, 8) lies in it and (48, 48) does not.
    for (int i : {0, 1, 4, 5}) holed[size_t(i)] = {0, 0, 0, 0};     // the upper-left quarter clear
    const RefPtr<Texture> withHole = picture(holed, 4, 4);

    // Over the red: a first quad, then, when its colour has any alpha, a second; the pixel read.
    struct Draw { const Texture* texture; Color4B color; };
    struct Case { const char* what; Draw first, second; int x, y; Color4B expected; };
    const Color4B white{255, 255, 255, 255}, halfWhite{255, 255, 255, 128}, none{0, 0, 0, 0};
    // Half-faded results follow from alpha 128 of 255: green over blue gives 255 * 128 / 255 = 128
    // green and leaves 127 blue, and over the red seen through the hole it leaves 127 red.
    const Case cases[] = {
        {"an opaque picture covers", {blue.get(), white}, {nullptr, none}, 48, 48, {0, 0, 255, 255}},
        {"a clear part of a picture shows what lies below", {withHole.get(), white}, {nullptr, none}, 8, 8, {255, 0, 0, 255}},
        {"the rest of that picture covers", {withHole.get(), white}, {nullptr, none}, 48, 48, {0, 0, 255, 255}},
        {"an opaque picture faded blends after one that covered", {blue.get(), white}, {green.get(), halfWhite}, 48, 48,
         {0, 128, 127, 255}},
        {"a faded opaque picture blends over a clear part", {withHole.get(), white}, {green.get(), halfWhite}, 8, 8,
         {127, 128, 0, 255}},
        {"a faded colour fill blends after an opaque picture", {blue.get(), white}, {nullptr, {0, 255, 0, 128}}, 48, 48,
         {0, 128, 127, 255}},
        {"an opaque colour fill covers", {nullptr, {0, 0, 255, 255}}, {nullptr, none}, 32, 32, {0, 0, 255, 255}},
        {"a faded colour fill blends after an opaque one", {nullptr, {0, 0, 255, 255}}, {nullptr, {0, 255, 0, 128}}, 32, 32,
         {0, 128, 127, 255}},
    };
    for (const Case& c : cases) {
        SDL_RenderClear(sdl);
        fill(*renderer, c.first.texture, c.first.color);
        if (c.second.color.a) fill(*renderer, c.second.texture, c.second.color);
        const Color4B got = pixel(c.x, c.y);
        // One level either way is allowed for rounding in the blend; alpha is not compared.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.what;
    }
}
