#pragma once
#include "run/field/weapons/knives/KnifeWeapon.h"

// The cross knife (type 21): brings one lost weapon back into play, onto the bar; no damage of its own.
class CrossKnifeWeapon : public KnifeWeapon {
public:
    static CrossKnifeWeapon* create(int type, int level) { return createKind<CrossKnifeWeapon>(type, level); }

    void runStickEffect(Brick* brick) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    static constexpr int kReviveActionTag = 5000;
    int getReviveCnt() const { return reviveCnt; }   // weapons this knife has sent back

    const char* className() const override { return "CrossKnifeWeapon"; }

private:
    void runCrossEffect();
    void showCross(eng::Node* on);

    int reviveCnt = 0;
};
