#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The fast shuriken (type 2): the normal shuriken at its row's speed and spin.
class FastShurikenWeapon : public ShurikenWeapon {
public:
    static FastShurikenWeapon* create(int type, int level) { return createKind<FastShurikenWeapon>(type, level); }

    const char* className() const override { return "FastShurikenWeapon"; }
};
