#pragma once
#include "run/field/weapons/Weapon.h"

// The normal shuriken (type 0): the direct hit of every brick touch and nothing more.
class ShurikenWeapon : public Weapon {
public:
    static ShurikenWeapon* create(int type, int level) { return createKind<ShurikenWeapon>(type, level); }

    const char* className() const override { return "ShurikenWeapon"; }
};
