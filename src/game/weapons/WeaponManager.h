#pragma once
#include "game/scene/BaseManager.h"

// The player's weapons in a run: the throw schedule, the per-frame update, the loss below the bar.
class WeaponManager : public BaseManager {
public:
    void initManager() override;
    void endManager() override {}
    void gameReady() override;
    void gameOver() override;
    void update(float dt) override;
    void writeState(eng::StateDump::Writer& writer) const override;

    // Always false in this game: a run ends by its clock or a clear.
    bool isEndAllWeapon() const { return false; }
    // Adds one level-1 weapon of the type to the run (the first-run guidance).
    void addTutoWeapon(int type);

    float getDropLineY() const { return dropLineY; }

private:
    float dropLineY = 0;
    int weaponCnt = 0;
};
