/*
 * Sets the drop line and counts the weapons added to a run; the dump's weapon list is written
 * empty.
 */
#include "game/weapons/WeaponManager.h"

void WeaponManager::initManager() {
    // 360 - 50 * 0.5 gives 335.
    dropLineY = 360.0f - 50.0f * 0.5f;
    weaponCnt = 0;
}

void WeaponManager::gameReady() {}

void WeaponManager::gameOver() {}

void WeaponManager::update(float dt) { (void)dt; }

void WeaponManager::addTutoWeapon(int type) {
    (void)type;
    ++weaponCnt;
}

void WeaponManager::writeState(eng::StateDump::Writer& writer) const {
    writer.Key("weapons");
    writer.StartArray();
    writer.EndArray();
}
