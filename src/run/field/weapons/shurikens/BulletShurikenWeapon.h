#pragma once
#include "run/field/weapons/shurikens/ShurikenWeapon.h"

// The bullet shuriken (type 8): every 0.75 s of flight it fires four bullets crosswise, each hitting
// every brick on its way once.
class BulletShurikenWeapon : public ShurikenWeapon {
public:
    static BulletShurikenWeapon* create(int type, int level) { return createKind<BulletShurikenWeapon>(type, level); }

    void updateeeType(float dt) override;
    void writeKindState(eng::StateDump::Writer& writer) const override;

    const char* className() const override { return "BulletShurikenWeapon"; }

private:
    void shootBullet(eng::Vec2 dir);

    float bulletTimer = 0;
    float bulletInterval = 0.75f;
    int volleyCnt = 0;
};
