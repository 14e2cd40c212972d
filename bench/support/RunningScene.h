#pragma once
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// A fresh scene, running, for a benchmark to hang its nodes on.
inline eng::Scene* startBenchScene() {
    eng::Director& director = eng::Director::shared();
    director.reset();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    director.mainLoop(0);
    return scene;
}
