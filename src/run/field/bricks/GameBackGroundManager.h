#pragma once
#include "run/field/scene/BaseManager.h"

class GameBackGround;

// The run's stage background (first child of the game layer) and its bottom strip.
class GameBackGroundManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;
    void gameOver() override;       // the background slides away; the strip stays

    void generateGameBackGround();
    void nextStage() {}             // the brick manager calls it at every stage change
    void changeSolarSystemBg();     // when the final boss is spawned

    GameBackGround* getGameBackGround() const { return gameBackGround; }

private:
    GameBackGround* gameBackGround = nullptr;   // a child of the target
};
