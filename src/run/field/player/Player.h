#pragma once
#include "engine/scene/Node.h"
#include "run/field/player/PlayerBuff.h"

class PlayerBar;

// The player: the bar and its passive decorations. The player manager moves it; its x is the bar's.
class Player : public eng::Node {
public:
    static Player* create(PlayerBuff* buff);    // autoreleased; nullptr on failure

    PlayerBar* getBar() const { return bar; }
    PlayerBuff* getBuff() const { return buff; }

    const char* className() const override { return "Player"; }

protected:
    Player() = default;
    virtual bool init(PlayerBuff* buff);
    void generateBar();

    PlayerBuff* buff = nullptr;     // the player manager's
    PlayerBar* bar = nullptr;
};
