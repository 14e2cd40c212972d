#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The curse knife (type 17): curses its brick, which takes double damage from then on; no damage of
// its own.
class CurseKnifeWeapon : public KnifeWeapon {
public:
    static CurseKnifeWeapon* create(int type, int level) { return createKind<CurseKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;

    const char* className() const override { return "CurseKnifeWeapon"; }
};
