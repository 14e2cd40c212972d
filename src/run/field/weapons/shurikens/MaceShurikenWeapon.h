#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The mace shuriken (type 7): swings a mace that blasts around it three times a second of flight.
class MaceShurikenWeapon : public ShurikenWeapon {
public:
    static MaceShurikenWeapon* create(int type, int level) { return createKind<MaceShurikenWeapon>(type, level); }

    void updateeeType(float dt) override;
    void genAfterSetting() override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    const char* className() const override { return "MaceShurikenWeapon"; }

private:
    float maceTimer = 0;
    float maceInterval = 0.33333334f;
    int maceCnt = 0;        // blasts so far
};
