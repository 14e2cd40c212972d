#pragma once
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// A running scene to hang nodes on; frames are stepped by hand.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::shared().reset();
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        step(0);                    // the director switches to the scene at the start of a frame
    }
    void TearDown() override { eng::Director::shared().reset(); }

    void step(float dt) { eng::Director::shared().mainLoop(dt); }
    void steps(int count, float dt) { for (int i = 0; i < count; ++i) step(dt); }

    eng::Scene* scene = nullptr;
};
