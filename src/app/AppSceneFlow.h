#pragma once
#include "common/core/SceneFlow.h"

// The game's scene changes: the menu and the run reached through SceneFlow, so neither includes the
// other. Every change after the first replaces the running scene, releasing the old one.
class AppSceneFlow : public SceneFlow {
public:
    static constexpr float kTransitionTime = 0.3f;

    void showGame() override;
    void showMenu() override;
};
