/*
 * Creates autoreleased scenes whose content size is the director's visible size, read once in
 * init.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Scene* Scene::create() {
    auto* scene = new (std::nothrow) Scene();
    return finishCreate(scene, scene && scene->init());
}

bool Scene::init() {
    setContentSize(Director::shared().visibleSize());
    return true;
}

}  // namespace eng
