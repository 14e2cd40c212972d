#pragma once
#include "engine/scene/Scene.h"

// Where a run starts until the game scene is bound into the scene flow: the stage the menu chose,
// shown as "STAGE N".
class StagePlaceholderScene : public eng::Scene {
public:
    static StagePlaceholderScene* create(int stage);   // autoreleased

    const char* className() const override { return "StagePlaceholderScene"; }

protected:
    StagePlaceholderScene() = default;
    bool init(int stage);
};
