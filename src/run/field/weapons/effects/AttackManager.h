#pragma once
#include "run/field/scene/BaseManager.h"

class RangeAttack;

// Area attacks: short-lived sensor bodies that damage each live brick they first touch, once. Active
// from the start of the run until play ends; after that no attack is made and callers get null.
class AttackManager : public BaseManager {
public:
    void initManager() override { isActive = true; }
    void endManager() override {}
    void gameReady() override { isActive = true; }
    void gameOver() override { isActive = false; }

    // A circle of `diameter` / a box of `size` centred at `position` in the target layer (z-order 10),
    // removed after `lifetime` seconds; null while attacks are switched off or without a target.
    RangeAttack* circleRangeAtk(float damage, eng::Vec2 position, float diameter, float lifetime);
    RangeAttack* boxRangeAtk(float damage, eng::Vec2 position, eng::Size size, float lifetime);

    bool getIsActive() const { return isActive; }

private:
    RangeAttack* addAttack(float damage, eng::Vec2 position, eng::Size size, int shape, float lifetime);

    bool isActive = false;
};
