#pragma once
#include "game/core/SceneFlow.h"

// The app's scene changes: the run's game scene and, until the menu is built, a plain menu stand-in.
class AppSceneFlow : public SceneFlow {
public:
    static constexpr float kTransitionSeconds = 0.3f;

    void showGame() override;
    void showMenu() override;
};
