#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The fire shuriken (type 1): every brick hit sets off a blast around it; the hit brick, inside
// the blast, takes both.
class FireShurikenWeapon : public ShurikenWeapon {
public:
    static FireShurikenWeapon* create(int type, int level) { return createKind<FireShurikenWeapon>(type, level); }

    void runBoundEffect(Brick* brick) override;

    const char* className() const override { return "FireShurikenWeapon"; }
};
