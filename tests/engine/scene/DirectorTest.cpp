#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace eng;

class DirectorTest : public ::testing::Test {
protected:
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
    RefPtr<Scene> watchFirst(first);

    Scene* second = Scene::create();
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch&) { ++began; return true; };
    director.touchDispatcher().addListener(listener, second);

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
    EXPECT_EQ(director.frameCount(), frames + 1);
}

TEST_F(DirectorTest, GameTimeStandsStillWhilePausedAndUptimeDoesNot) {
    director.runWithScene(Scene::create());
    director.mainLoop(0.25f);
    const double game = director.totalTime(), up = director.uptime();
    director.pause();
    director.mainLoop(0.25f);
    EXPECT_EQ(director.totalTime(), game);
    EXPECT_DOUBLE_EQ(director.uptime(), up + 0.25);
    director.resume();
    director.mainLoop(0.25f);
    EXPECT_DOUBLE_EQ(director.totalTime(), game + 0.25);
    EXPECT_DOUBLE_EQ(director.uptime(), up + 0.5);
}

TEST_F(DirectorTest, VisibleSizeIsTheDesignSize) {
    EXPECT_EQ(director.visibleSize(), (Size{1242, 2208}));
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), (Size{1242, 2208}));
}
