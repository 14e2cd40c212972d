#pragma once
#include "game/scene/BaseManager.h"

class TopBar;

// The in-game interface manager: builds the top bar (stage, ten-stage progress, clock) when the run
// gets ready, passes it the stage and the time left, and slides it away when the run ends.
class UiManager : public BaseManager {
public:
    static constexpr float kSlideDelay = 1.0f;
    static constexpr float kSlideTime = 0.3f;

    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    void renewStageNum(int stage);
    void renewTimeLabel(float leftTime);
    // The banners, the pause screen and the result and clear screens come with the next screens.
    void gameOver(bool isClear);
    using BaseManager::gameOver;

    virtual TopBar* getTopBar() const { return topBar; }
    virtual void setTopBar(TopBar* bar) { topBar = bar; }

private:
    void generateTopBar();

    TopBar* topBar = nullptr;
};
