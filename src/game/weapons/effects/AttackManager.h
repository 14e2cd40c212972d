#pragma once
#include "game/scene/BaseManager.h"

class RangeAttack;

// Area attacks: short-lived sensor bodies that damage each brick they first touch, once.
class AttackManager : public BaseManager {
public:
    void initManager() override { isActive = true; }
    void endManager() override {}
    void gameReady() override { isActive = true; }
    void gameOver() override { isActive = false; }

    // Null while attacks are switched off.
    RangeAttack* circleRangeAtk(float damage, eng::Vec2 position, float diameter, float lifetime);
    RangeAttack* boxRangeAtk(float damage, eng::Vec2 position, eng::Size size, float lifetime);

    bool getIsActive() const { return isActive; }

private:
    bool isActive = false;
};
