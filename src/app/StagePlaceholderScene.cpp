/*
 * Builds a scene with one centred label. `create` skips `init` when the allocation gives null and
 * passes the outcome to `finishCreate`; the stage number is shown as given, with no range check.
 */
#include "app/StagePlaceholderScene.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "ui/style/UiStyle.h"

StagePlaceholderScene* StagePlaceholderScene::create(int stage) {
    auto* scene = new (std::nothrow) StagePlaceholderScene();
    return finishCreate(scene, scene && scene->init(stage));
}

bool StagePlaceholderScene::init(int stage) {
    if (!eng::Scene::init()) return false;
    const eng::Size size = eng::Director::shared().visibleSize();
    eng::Label* label = eng::Label::createWithTTF("STAGE " + std::to_string(stage), UiStyle::font, UiStyle::titleSize);
    label->setColor(UiStyle::white);
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    return true;
}
