#pragma once
#include "run/field/weapons/Weapon.h"

// The normal knife (type 11): once stuck, the brick takes its damage. The other knives derive from
// it and change their stick effect.
class KnifeWeapon : public Weapon {
public:
    static KnifeWeapon* create(int type, int level) { return createKind<KnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "KnifeWeapon"; }

protected:
    // Half the sprite's length out from the centre, along the way the sprite points.
    eng::Vec2 tipPos() const;
};
