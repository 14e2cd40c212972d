#pragma once
#include <vector>

#include "engine/base/Connection.h"
#include "run/field/scene/BaseManager.h"

class SituationUiLayer;
class TopBar;

// The in-game interface manager: builds the top bar (stage, ten-stage progress, clock) and the banner
// layer when the run gets ready, passes the bar the stage and the time left, and when the run ends
// slides the bar away and opens the result or the clear screen, which pays the run. The field names
// none of this: it announces the stage, the clock and the end (RunEvents), and the manager listens
// from its creation, before anything else of the run does.
class UiManager : public BaseManager {
public:
    static constexpr int kSituationZOrder = 3;
    static constexpr int kResultZOrder = 5;
    static constexpr int kClearZOrder = 6;

    // Makes the run's registry create a UiManager for every run (at launch, before the first run).
    static void bindToRun();
    // The run's interface manager, or null.
    static UiManager* ofRun();

    UiManager();

    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    void renewStageNum(int stage);
    void renewTimeLabel(float leftTime);
    // The end of the run, once: a later call (from any path) builds no second screen and pays nothing.
    void gameOver(bool isClear);
    using BaseManager::gameOver;

    virtual TopBar* getTopBar() const { return topBar; }
    virtual void setTopBar(TopBar* bar) { topBar = bar; }
    virtual SituationUiLayer* getSituationUiLayer() const { return situationUiLayer; }
    virtual void setSituationUiLayer(SituationUiLayer* layer) { situationUiLayer = layer; }

private:
    void generateTopBar();
    void generateSituationLayer();
    void generateResultLayer();
    void generateClearLayer();

    SituationUiLayer* situationUiLayer = nullptr;
    TopBar* topBar = nullptr;
    bool isGameOver = false;
    std::vector<eng::Connection> listening;
};
