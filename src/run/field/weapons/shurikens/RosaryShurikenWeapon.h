#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The rosary shuriken (type 9): each brick hit fills a bead; the seventh sets off a blast over the
// whole field and the count starts again.
class RosaryShurikenWeapon : public ShurikenWeapon {
public:
    static RosaryShurikenWeapon* create(int type, int level) { return createKind<RosaryShurikenWeapon>(type, level); }

    void runBoundEffect(Brick* brick) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    int getFilledCnt() const { return filledCnt; }

    const char* className() const override { return "RosaryShurikenWeapon"; }

private:
    void renewTexture();

    int filledCnt = 0;
    int filledMax = 7;
    int skillCnt = 0;       // field-wide blasts so far
};
