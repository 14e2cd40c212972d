#pragma once
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

class BaseManager;
class GameDirector;

// The interface above the field: the target of the interface manager, which it drives through the
// manager's phases; the clock and the run's end it announces (RunEvents), for the interface to show.
class UiLayer : public eng::Node {
public:
    static UiLayer* create();

    void gameReady();
    void gameStart();
    void gameOver(bool isClear);
    void update(float dt, float leftTime);    // shows the clock

    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);

    const char* className() const override { return "UiLayer"; }

protected:
    UiLayer() = default;
    bool init() override;

private:
    GameDirector* director = nullptr;
    BaseManager* uiMng = nullptr;
};
