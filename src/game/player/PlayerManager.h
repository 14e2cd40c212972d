#pragma once
#include "game/scene/BaseManager.h"

class Player;

// The bar with its passives and shield, and the arrows it shoots.
class PlayerManager : public BaseManager {
public:
    void initManager() override;
    void endManager() override {}
    void gameReady() override;
    void gameOver() override;
    void update(float dt) override;
    void writeState(eng::StateDump::Writer& writer) const override;

    // A drag step: the player moves by dx, clamped to the visible width, unless control is blocked.
    void movePlayer(float dx);

    Player* getPlayer() const { return player; }
    bool getArrowBlock() const { return arrowBlock; }
    void setArrowBlock(bool block) { arrowBlock = block; }
    bool getControlBlock() const { return controlBlock; }
    void setControlBlock(bool block) { controlBlock = block; }

private:
    Player* player = nullptr;
    bool arrowBlock = false;
    bool controlBlock = false;
};
