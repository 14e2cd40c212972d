#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The grow knife (type 23): built like the others but never owned nor thrown; every stick hits, adds
// its first damage again and, five times, enlarges it.
class GrowKnifeWeapon : public KnifeWeapon {
public:
    static GrowKnifeWeapon* create(int type, int level) { return createKind<GrowKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void genAfterSetting() override;

    const char* className() const override { return "GrowKnifeWeapon"; }

private:
    float growStep = 0;
    int growCnt = 0;
};
