#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The ghost shuriken (type 6): half seen, it flies through bricks and the bar, hurting every brick it
// enters; only the wall turns it physically, and the bar still bounces it. It does not spin.
class GhostShurikenWeapon : public ShurikenWeapon {
public:
    static GhostShurikenWeapon* create(int type, int level) { return createKind<GhostShurikenWeapon>(type, level); }

    void updateeeType(float) override {}
    void runBoundEffect(Brick* brick) override;
    void genAfterSetting() override;

    const char* className() const override { return "GhostShurikenWeapon"; }
};
