#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The nuclear knife (type 20): explodes over the whole field once, and is spent: it lies below the bar
// for the rest of the run, and its brick's death does not release it.
class NuclearKnifeWeapon : public KnifeWeapon {
public:
    static NuclearKnifeWeapon* create(int type, int level) { return createKind<NuclearKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void unStick() override {}

    const char* className() const override { return "NuclearKnifeWeapon"; }
};
