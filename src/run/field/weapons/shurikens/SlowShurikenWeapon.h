#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The slow shuriken (type 5): the normal shuriken at its row's speed and spin.
class SlowShurikenWeapon : public ShurikenWeapon {
public:
    static SlowShurikenWeapon* create(int type, int level) { return createKind<SlowShurikenWeapon>(type, level); }

    const char* className() const override { return "SlowShurikenWeapon"; }
};
