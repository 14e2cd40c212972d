#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The grow shuriken (type 3): its first eleven brick hits each make it larger and add a tenth of its
// own damage; later hits leave it as it is.
class GrowShurikenWeapon : public ShurikenWeapon {
public:
    static GrowShurikenWeapon* create(int type, int level) { return createKind<GrowShurikenWeapon>(type, level); }

    void runBoundEffect(Brick* brick) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    int getGrowCnt() const { return growCnt; }

    const char* className() const override { return "GrowShurikenWeapon"; }

private:
    int growCnt = 0;
    int growMax = 10;
};
