#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The thunder shuriken (type 4): every brick hit strikes one other brick of the wave with lightning.
class ThunderShurikenWeapon : public ShurikenWeapon {
public:
    static ThunderShurikenWeapon* create(int type, int level) { return createKind<ThunderShurikenWeapon>(type, level); }

    void runBoundEffect(Brick* brick) override;

    const char* className() const override { return "ThunderShurikenWeapon"; }
};
