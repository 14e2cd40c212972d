#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The needle knife (type 22): built like the others but never owned nor thrown; it sticks and does
// nothing more.
class NeedleKnifeWeapon : public KnifeWeapon {
public:
    static NeedleKnifeWeapon* create(int type, int level) { return createKind<NeedleKnifeWeapon>(type, level); }

    void runStickEffect(Brick*) override {}

    const char* className() const override { return "NeedleKnifeWeapon"; }
};
