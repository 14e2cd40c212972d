#pragma once
#include "game/scene/BaseManager.h"

class TopBar;

// The in-game interface manager: the top bar (stage, ten-stage progress, clock); on game over it
// slides the bar away.
class UiManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    void renewStageNum(int stage);
    void renewTimeLabel(float leftTime);
    void gameOver(bool isClear);
    using BaseManager::gameOver;

    TopBar* getTopBar() const { return topBar; }

private:
    TopBar* topBar = nullptr;
};
