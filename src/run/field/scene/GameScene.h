#pragma once
#include <vector>

#include "engine/base/Connection.h"
#include "engine/input/Touch.h"
#include "common/core/PhysicsContactListener.h"

namespace eng {
class Scene;
}
class GameLayer;
class UiLayer;

// One run: the 30 s clock, the frame order of the managers, the end tests and the touches that move
// the bar. It sits in a physics scene whose static edge wall bounds the field. It obeys the first-run
// guidance's orders (RunGuide::Orders) from its build until the run is left.
class GameScene : public PhysicsContactListener {
public:
    enum class Phase { Ready, Playing, Over, Cleared, Abandoned };
    static constexpr float kRunSeconds = 30.0f;
    static constexpr float kStartDelay = 1.0f;

    static eng::Scene* createScene();
    static GameScene* create();
    // The game scene on screen, or null (the dump's "run" section).
    static GameScene* running();

    void update(float dt) override;
    bool checkGameOver() const;
    bool checkGameClear() const;
    void gameStart();
    void gameOver();
    void gameClear();
    // Leaving a run without an end (home from the pause screen): the clock, every timer and action
    // under the scene and the physics stop for good, so the run can neither end nor pay on the way out.
    void abandon();

    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);

    // The tutorial freezes the run while it shows a lesson: no clock, no updates, no physics (which
    // comes back on unfreezing only while the run plays).
    void setIsStop(bool stop);
    bool getIsStop() const { return isStop; }
    bool getIsPlaying() const { return isPlaying; }
    bool getIsTuto() const { return isTuto; }
    void setIsTuto(bool tuto) { isTuto = tuto; }

    // The rest of what the guidance orders a run to do, and what it is shown.
    void setArrowBlock(bool block);
    void setControlBlock(bool block);
    void addTutoWeapon(int type);
    bool isLastWeaponSticked() const;
    bool isWeaponFalling(int type) const;
    float getLeftTime() const { return leftTime; }
    Phase getPhase() const { return phase; }
    GameLayer* getGameLayer() const { return gameLayer; }
    UiLayer* getUiLayer() const { return uiLayer; }

    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "GameScene"; }

protected:
    GameScene();
    ~GameScene() override;
    bool init() override;

private:
    void initData();
    void generateGameLayer();
    void generateUiLayer();
    void firstGameTuto();
    void gameReady();
    void generateTouch();
    void updateTuto(float dt);
    void leaveGuide();
    void setPhysicsStepping(bool on);
    static void registerDumpSection();

    eng::Size visibleSize;
    GameLayer* gameLayer = nullptr;
    UiLayer* uiLayer = nullptr;
    bool isGameTouch = false;
    bool isUiTouch = false;
    bool isPlaying = false;
    bool isStop = false;
    bool isTuto = false;
    float leftTime = kRunSeconds;
    Phase phase = Phase::Ready;
    std::vector<eng::Connection> guideOrders;   // to the guidance's orders, until the run is left
};
