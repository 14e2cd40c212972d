#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The thunder knife (type 15): hits its brick, then strikes up to ten other bricks of the wave one
// after another, 0.2 s apart, while Zeus looks on.
class ThunderKnifeWeapon : public KnifeWeapon {
public:
    static ThunderKnifeWeapon* create(int type, int level) { return createKind<ThunderKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    int getStrikeCnt() const { return strikeCnt; }

    const char* className() const override { return "ThunderKnifeWeapon"; }

private:
    void spawnZeus(eng::Vec2 position, float duration);

    int maxTargetCnt = 10;
    int strikeCnt = 0;      // strikes started so far
};
