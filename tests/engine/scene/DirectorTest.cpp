/*
 * Drives the shared director by hand, one mainLoop call per frame with a chosen frame time, and
 * checks what each frame changes. A scene change is only requested at first and is carried out by
 * a later mainLoop call, so the tests step a frame before they look at the new scene. Touches are
 * likewise queued first and delivered by a frame. The last test ties scene changes to the texture
 * cache, which is trimmed to its reserve when a scene ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Ref.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

using namespace eng;

class DirectorTest : public ::testing::Test {
protected:
    // Resetting before as well as after a test keeps out a scene or a pause left by another suite
    // in the same process.
    void SetUp() override { Director::shared().reset(); }
    void TearDown() override { Director::shared().reset(); }
    Director& director = Director::shared();
};

TEST_F(DirectorTest, ReplacingTakesEffectAtTheNextFrameAndReleasesTheOldScene) {
    Scene* first = Scene::create();
    director.runWithScene(first);
    director.mainLoop(0.016f);
    EXPECT_EQ(director.runningScene(), first);
    EXPECT_TRUE(first->isRunning());

    Scene* second = Scene::create();
    // Counted after the second scene exists, so the expected drop of one is the first scene being
    // freed.
    int before = Ref::liveCount();
    director.replaceScene(second);
    EXPECT_EQ(director.runningScene(), first);     // the caller may still be inside the old scene
    director.mainLoop(0.016f);
    EXPECT_EQ(director.runningScene(), second);
    EXPECT_EQ(Ref::liveCount(), before - 1);
}

TEST_F(DirectorTest, TransitionsHoldInputAndEndAfterTheirDuration) {
    Scene* first = Scene::create();
    director.runWithScene(first);
    director.mainLoop(0.016f);
    // Keeps the first scene alive past the fade, so that isRunning() can still be asked of it at
    // the end.
    RefPtr<Scene> watchFirst(first);

    Scene* second = Scene::create();
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch&) { ++began; return true; };
    director.touchDispatcher().addListener(listener, second);

    // The frames below add up to 0.1 + 0.1 + 0.15 = 0.35 s: the fade is still under way at 0.2 s
    // and over after the third.
    director.replaceSceneCrossFade(second, 0.3f);
    director.mainLoop(0.1f);
    EXPECT_TRUE(director.isTransitioning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_TRUE(first->isRunning());
    director.touchDispatcher().queueBegan({10, 10});
    director.mainLoop(0.1f);
    EXPECT_EQ(began, 0);

    director.mainLoop(0.15f);
    EXPECT_FALSE(director.isTransitioning());
    EXPECT_FALSE(first->isRunning());
    director.touchDispatcher().queueBegan({10, 10});
    director.mainLoop(0.1f);
    // One, not two: the touch made during the fade was dropped, not saved up for the new scene.
    EXPECT_EQ(began, 1);
}

TEST_F(DirectorTest, AStoppedMainLoopRunsNoFrames) {
    director.runWithScene(Scene::create());
    director.mainLoop(0.016f);
    uint64_t frames = director.frameCount();
    director.stopMainLoop();
    director.mainLoop(0.016f);
    EXPECT_EQ(director.frameCount(), frames);
    director.startMainLoop();
    director.mainLoop(0.016f);
    // The call made while stopped is not caught up on; only the new frame counts.
    EXPECT_EQ(director.frameCount(), frames + 1);
}

TEST_F(DirectorTest, GameTimeStandsStillWhilePausedAndUptimeDoesNot) {
    director.runWithScene(Scene::create());
    // A quarter of a second is exact in binary floating point, so the sums below carry no rounding
    // error.
    director.mainLoop(0.25f);
    const double game = director.totalTime(), up = director.uptime();
    director.pause();
    director.mainLoop(0.25f);
    EXPECT_EQ(director.totalTime(), game);
    EXPECT_DOUBLE_EQ(director.uptime(), up + 0.25);
    director.resume();
    director.mainLoop(0.25f);
    EXPECT_DOUBLE_EQ(director.totalTime(), game + 0.25);
    // Uptime gained both the paused and the resumed frame, game time only the resumed one.
    EXPECT_DOUBLE_EQ(director.uptime(), up + 0.5);
}

TEST_F(DirectorTest, VisibleSizeIsTheDesignSize) {
    EXPECT_EQ(director.visibleSize(), (Size{1242, 2208}));
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), (Size{1242, 2208}));
}

namespace {
// A scene that shows one picture for as long as it lives.
class PictureScene : public Scene {
public:
    // The new scene belongs to the autorelease pool, so the caller must hand it to the director
    // before the pool is next drained.
    static PictureScene* create(Texture* picture) {
        auto* scene = new PictureScene();
        scene->init();
        scene->picture_ = picture;
        scene->autorelease();
        return scene;
    }
private:
    // This reference is what makes the picture count as in use; it ends when the scene is
    // destroyed.
    RefPtr<Texture> picture_;
};
}  // namespace

// A long session holds the pictures it shows and a bounded reserve of others, not every picture it
// ever showed; the newest of the others stay, preloads for the next scene included.
TEST_F(DirectorTest, EndedScenesLeaveTheirPicturesToTheCachesReserveOnly) {
    TempDir dir;
    FileUtils::shared().setAssetRoot(dir.path());
    TextureCache& cache = TextureCache::shared();
    cache.setReserveBytes(2 * 400);                 // two of these 10 × 10 pictures
    auto path = [](int i) { return "p" + std::to_string(i) + ".png"; };
    // Pictures 0 to 5 are shown in turn; 6 and 7 serve as the preloads further down.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(writeSolidPicture(dir.file(path(i)), 10, 10, {0, 0, 0, 255}));

    for (int i = 0; i < 6; ++i) {
        Scene* scene = PictureScene::create(cache.addImage(path(i)));
        // Alternates fades and plain cuts, since both ways of ending a scene must release its
        // picture.
        if (i % 2) director.replaceSceneCrossFade(scene, 0.1f);
        else director.replaceScene(scene);
        // Ten frames make 0.5 s, well past the 0.1 s fade.
        for (int frame = 0; frame < 10; ++frame) director.mainLoop(0.05f);
        EXPECT_FALSE(director.isTransitioning());
    }
    EXPECT_EQ(cache.count(), 3u);                   // the one shown and the two scenes before it
    for (int i : {3, 4, 5}) EXPECT_TRUE(cache.getTextureForKey(path(i))) << i;

    // Within a scene nothing goes: a next scene's pictures loaded ahead stay until it comes.
    cache.addImage(path(6));
    cache.addImage(path(7));
    for (int frame = 0; frame < 10; ++frame) director.mainLoop(0.05f);
    // Pictures 3 to 7 are 2000 bytes, of which 1600 are unused. That is twice the reserve, yet
    // frames without a scene change trim nothing.
    EXPECT_EQ(cache.count(), 5u);
    // With 6 shown, the unused ones are 3, 4, 5 and 7, and the reserve of 800 bytes has room for
    // the two used last.
    director.replaceScene(PictureScene::create(cache.addImage(path(6))));
    director.mainLoop(0.05f);
    EXPECT_EQ(cache.count(), 3u);                   // 6 shown, 7 and 5 kept, the older ones gone
    for (int i : {5, 6, 7}) EXPECT_TRUE(cache.getTextureForKey(path(i))) << i;

    // The scene goes first so that it no longer holds its picture when the cache is emptied. The
    // reserve is a setting of the shared cache and has to be put back for later tests.
    director.reset();
    cache.removeAllTextures();
    cache.setReserveBytes(TextureCache::kDefaultReserveBytes);
}
