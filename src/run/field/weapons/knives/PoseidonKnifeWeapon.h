#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The Poseidon knife (type 16): hits its brick, then a water column falls from its tip down the field.
class PoseidonKnifeWeapon : public KnifeWeapon {
public:
    static PoseidonKnifeWeapon* create(int type, int level) { return createKind<PoseidonKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "PoseidonKnifeWeapon"; }
};
