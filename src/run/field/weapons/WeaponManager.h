#pragma once
#include <vector>

#include "run/field/scene/BaseManager.h"
#include "run/field/weapons/UserWeapon.h"

class PlayerManager;

// The player's weapons in a run: one record per copy of every owned weapon, thrown one after another
// from the bar (all within 1.5 s, at most one every 0.3 s), updated every frame, and lost for the rest
// of the run when they drop below the bar.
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
    // Adds one level-1 weapon of the type to the run, thrown by the same schedule (the first-run
    // guidance).
    void addTutoWeapon(int type);

    virtual std::vector<UserWeapon> getUserWeaponVec() const { return userWeaponVec; }
    virtual void setUserWeaponVec(std::vector<UserWeapon> list) { userWeaponVec = std::move(list); }

    float getDropLineY() const { return dropLineY; }
    float getShootInterval() const { return shootInterval; }
    int getWeaponCnt() const { return weaponCnt; }

private:
    void initUserWeaponData();
    void updateShootWeapon(float dt);
    void shootWeapon();
    void updateCheckDropWeapon();

    PlayerManager* playerMng = nullptr;
    std::vector<UserWeapon> userWeaponVec;  // in throwing order
    float dropLineY = 0;
    int weaponCnt = 0;
    int shootIndex = 0;
    float shootTimer = 0;
    float shootInterval = 0.3f;
};
