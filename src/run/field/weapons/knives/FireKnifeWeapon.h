#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The fire knife (type 12): once stuck it sets off a wide blast around itself, its brick included;
// there is no separate hit.
class FireKnifeWeapon : public KnifeWeapon {
public:
    static FireKnifeWeapon* create(int type, int level) { return createKind<FireKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "FireKnifeWeapon"; }
};
