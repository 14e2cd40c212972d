/*
 * Checks how quads are gathered into batches. Each test draws small quads through a
 * RecordingRenderer, flushes so that the last run of quads is counted too, and then reads the
 * recorded batches back. A change of texture or of clip starts a new batch, while quads that could
 * not be seen leave no trace in the recording.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

RefPtr<Texture> tiny() { return Texture::create(1, 1, {255, 255, 255, 255}); }

// The position comes in through the transform, so the vertices read back from a batch are already
// translated by x.
void quad(Renderer& r, const Texture* t, float x, uint8_t alpha = 255) {
    drawRect(r, Affine::translation(x, 0), {0, 0, 10, 10}, t, {0, 0, 1, 1}, {255, 255, 255, alpha});
}

}  // namespace

class BatchRendererTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::shared().drain(); }     // the end of a frame
};

TEST_F(BatchRendererTest, ConsecutiveQuadsOfOneTextureShareOneBatch) {
    RefPtr<Texture> a = tiny(), b = tiny();
    RecordingRenderer r;
    quad(r, a.get(), 0);
    quad(r, a.get(), 10);
    quad(r, b.get(), 20);
    quad(r, b.get(), 30);
    quad(r, a.get(), 40);
    quad(r, nullptr, 50);
    quad(r, nullptr, 60);
    r.flush();
    ASSERT_EQ(r.batchCount(), 4u);
    // The fifth quad gets a batch of its own although its texture was used before: joining it to
    // the first batch would draw it ahead of the b quads.
    const Texture* textures[] = {a.get(), b.get(), a.get(), nullptr};
    size_t counts[] = {2, 2, 1, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.batch(i).texture, textures[i]) << i;
        EXPECT_EQ(r.batch(i).quadCount(), counts[i]) << i;
    }
    EXPECT_EQ(r.batch(0).vertices[4].position, (Vec2{10, 0}));   // second quad's lower-left corner
}

TEST_F(BatchRendererTest, AClipChangeEndsABatchAndTravelsWithTheNext) {
    RefPtr<Texture> a = tiny();
    RecordingRenderer r;
    quad(r, a.get(), 0);
    r.pushClip({0, 0, 100, 100});
    quad(r, a.get(), 10);
    r.popClip();
    quad(r, a.get(), 20);
    r.flush();
    // The first and last batches have the same texture and no clip, yet stay apart because the
    // clipped one is drawn between them.
    ASSERT_EQ(r.batchCount(), 3u);
    EXPECT_FALSE(r.batch(0).clip);
    ASSERT_TRUE(r.batch(1).clip);
    EXPECT_EQ(*r.batch(1).clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(r.batch(2).clip);
}

TEST_F(BatchRendererTest, GlobalOpacityScalesAlphaAndInvisibleQuadsAreDropped) {
    RefPtr<Texture> a = tiny();
    RecordingRenderer r;
    r.setGlobalOpacity(0.5f);
    quad(r, a.get(), 0, 200);
    quad(r, a.get(), 10, 0);        // fully transparent
    r.setGlobalOpacity(0.3f);
    quad(r, a.get(), 15, 1);        // clear once scaled: 0.3 rounds to 0 at every corner
    r.setGlobalOpacity(0);
    quad(r, a.get(), 20);
    r.setGlobalOpacity(1);
    r.pushClip({0, 0, 0, 50});      // an empty clip hides everything under it
    quad(r, a.get(), 30);
    r.popClip();
    r.flush();
    // Just the first quad is left, its alpha 200 scaled by 0.5 to 100.
    ASSERT_EQ(r.quadCount(), 1u);
    EXPECT_EQ(r.batch(0).vertices[0].color.a, 100);
}

TEST_F(BatchRendererTest, RecordingIsReusedFrameAfterFrame) {
    RefPtr<Texture> a = tiny();
    RecordingRenderer r;
    for (int frame = 0; frame < 3; ++frame) {
        // Were the last frame's two batches kept, the second round would count 4.
        r.clear();
        quad(r, a.get(), 0);
        quad(r, nullptr, 10);
        r.flush();
        EXPECT_EQ(r.batchCount(), 2u);
    }
}
