/*
 * Exercises the shared texture cache with real PNG files written under a temporary asset root. The
 * fixture points file lookup at that folder and empties the cache afterwards, because the cache
 * outlives a single test. The tests load by path, compare the returned pointers, and then trim the
 * cache to see what stays. A texture held through a RefPtr counts as in use; the autorelease pool
 * is drained before trimming so that references pending there cannot count as holders.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace eng;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::shared().setAssetRoot(dir.path());
        std::filesystem::create_directories(dir.file("texture/share"));
        // The sides differ so that a swap of width and height would show in the size check.
        ASSERT_TRUE(writeSolidPicture(dir.file("texture/share/box.png"), 30, 20, {255, 0, 0, 255}));
    }
    void TearDown() override { TextureCache::shared().removeAllTextures(); }

    // How many lines of `text` mention `needle`.
    static int mentions(const std::string& text, const std::string& needle) {
        int n = 0;
        // The search resumes one character after the last hit, so overlapping matches count too.
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }

    TempDir dir;
};

TEST_F(TextureCacheTest, LoadsSizesWithoutAWindowAndSharesOneTexture) {
    Texture* t = TextureCache::shared().addImage("texture/share/box.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), (Size{30, 20}));
    EXPECT_EQ(t->path(), "texture/share/box.png");
    EXPECT_EQ(t->pixels()[0], 255);
    // The same pointer must come back: a second request finds the loaded texture instead of making
    // another.
    EXPECT_EQ(TextureCache::shared().addImage("texture/share/box.png"), t);
    EXPECT_EQ(TextureCache::shared().getTextureForKey("texture/share/box.png"), t);
    EXPECT_TRUE(TextureCache::shared().addImage(dir.file("texture/share/box.png")));     // absolute paths too
}

TEST_F(TextureCacheTest, MissingAndCorruptPicturesAreNullAndLoggedOnceWithTheirPath) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the first load.
    std::ofstream(dir.file("texture/share/broken.png")) << "not a picture at all";
    testing::internal::CaptureStderr();
    // Three rounds of failing loads must leave one message per picture, so a repeated failure
    // stays silent.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(TextureCache::shared().addImage("texture/share/absent.png"));
        EXPECT_FALSE(TextureCache::shared().addImage("texture/share/broken.png"));
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(mentions(log, "missing picture \"texture/share/absent.png\""), 1) << log;
    EXPECT_EQ(mentions(log, "corrupt picture \"texture/share/broken.png\""), 1) << log;
}

TEST_F(TextureCacheTest, RemovingUnusedKeepsWhatSomeoneStillHolds) {
    ASSERT_TRUE(writeSolidPicture(dir.file("texture/share/other.png"), 2, 2, {0, 0, 0, 255}));
    RefPtr<Texture> held = TextureCache::shared().addImage("texture/share/box.png");
    TextureCache::shared().addImage("texture/share/other.png");
    AutoreleasePool::shared().drain();      // the end of the frame
    // Without an argument nothing unused may stay, so other.png goes although it was loaded last.
    TextureCache::shared().removeUnusedTextures();
    EXPECT_EQ(TextureCache::shared().getTextureForKey("texture/share/box.png"), held.get());
    EXPECT_FALSE(TextureCache::shared().getTextureForKey("texture/share/other.png"));
}

// Four pictures of 400 bytes each; `order` is the order they are asked for last.
TEST_F(TextureCacheTest, RemovingUnusedLetsTheLeastRecentlyUsedGoFirstDownToWhatMayStay) {
    TextureCache& cache = TextureCache::shared();
    for (const char* name : {"a", "b", "c", "d"})
        ASSERT_TRUE(writeSolidPicture(dir.file(std::string("texture/share/") + name + ".png"), 10, 10, {0, 0, 0, 255}));
    auto path = [](const char* name) { return std::string("texture/share/") + name + ".png"; };
    RefPtr<Texture> held = cache.addImage(path("d"));       // the oldest, but in use
    // Asking for a again renews its use without loading a second copy: from oldest to newest the
    // unused ones are now b, c, a.
    for (const char* name : {"a", "b", "c", "a"}) cache.addImage(path(name));
    AutoreleasePool::shared().drain();
    // 10 × 10 pixels at 4 bytes each make 400 bytes per picture.
    EXPECT_EQ(cache.bytes(), 4u * 400);

    // The limit covers unused pictures only: 1200 bytes less b leaves 800, and the 400 of d come
    // on top.
    cache.removeUnusedTextures(800);        // a, b and c are unused: b, asked for longest ago, goes
    EXPECT_TRUE(cache.getTextureForKey(path("a")));
    EXPECT_FALSE(cache.getTextureForKey(path("b")));
    EXPECT_TRUE(cache.getTextureForKey(path("c")));
    EXPECT_EQ(cache.getTextureForKey(path("d")), held.get());

    // What was in use at a trim counts as used then: let go afterwards, it outlives c and a.
    held.reset();
    // Now a, c and d are all unused, 1200 bytes in total, and just one of them fits into 400.
    cache.removeUnusedTextures(400);
    EXPECT_TRUE(cache.getTextureForKey(path("d")));
    EXPECT_EQ(cache.count(), 1u);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}
