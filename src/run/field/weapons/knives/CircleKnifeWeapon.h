#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The circle knife (type 14): its tip is a circle around it, so it sticks into any brick it meets,
// whatever its turn, and it is not pushed in. Once stuck it hits as the normal knife.
class CircleKnifeWeapon : public KnifeWeapon {
public:
    static CircleKnifeWeapon* create(int type, int level) { return createKind<CircleKnifeWeapon>(type, level); }

    void updateeeType(float dt) override;

    const char* className() const override { return "CircleKnifeWeapon"; }
};
