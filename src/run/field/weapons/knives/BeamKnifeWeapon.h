#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The beam knife (type 18): a laser from its tip that hits what it covers ten times in 0.9 s; no hit
// on its own brick.
class BeamKnifeWeapon : public KnifeWeapon {
public:
    static BeamKnifeWeapon* create(int type, int level) { return createKind<BeamKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    int getBeamTickCnt() const { return beamTickCnt; }

    const char* className() const override { return "BeamKnifeWeapon"; }

private:
    void runBeamEffect();
    void beamTick(eng::Vec2 centre, eng::Size hitBox, float rotation);

    int beamTickCnt = 0;    // ticks that made their attack
};
