#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The power buff knife (type 19): lights the fire buff of every shuriken in flight, doubling its next
// brick hit; no damage of its own.
class PowerBuffKnifeWeapon : public KnifeWeapon {
public:
    static PowerBuffKnifeWeapon* create(int type, int level) { return createKind<PowerBuffKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "PowerBuffKnifeWeapon"; }
};
