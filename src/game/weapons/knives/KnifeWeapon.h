#pragma once
#include "game/weapons/Weapon.h"

// The normal knife (type 11): once stuck, the brick takes its damage.
class KnifeWeapon : public Weapon {
public:
    static KnifeWeapon* create(int type, int level) { return createKind<KnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "KnifeWeapon"; }
};
