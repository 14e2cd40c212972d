#pragma once
#include "run/field/bricks/Brick.h"
#include "run/field/weapons/knives/KnifeWeapon.h"

// The drill knife (type 13): drills its brick five times a second for as long as it stays in it.
class DrillKnifeWeapon : public KnifeWeapon {
public:
    static DrillKnifeWeapon* create(int type, int level) { return createKind<DrillKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void updateeeStickState(float dt) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    Brick* getDrillTarget() const { return drillTarget.get(); }
    int getDrillCnt() const { return drillCnt; }

    const char* className() const override { return "DrillKnifeWeapon"; }

private:
    void updateDrill(float dt);
    void runDrillEffect();

    float drillTimer = 0;
    float drillInterval = 0.2f;
    eng::RefPtr<Brick> drillTarget;     // held: it may die and leave the field while drilled
    int drillCnt = 0;                   // ticks that dealt damage
};
