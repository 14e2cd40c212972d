/*
 * Hangs a mace picture on the sprite and, apart from it, deals damage through timed circle attacks
 * centred on the shuriken; the picture takes no part in hitting.
 */
#include "run/field/weapons/shurikens/MaceShurikenWeapon.h"

#include "run/field/weapons/effects/AttackManager.h"

namespace {

constexpr float kMaceDiameter = 304;

}  // namespace

// The mace hangs from the sprite's centre and turns with it.
void MaceShurikenWeapon::genAfterSetting() {
    ShurikenWeapon::genAfterSetting();
    eng::Sprite* mace = eng::Sprite::create("texture/gamescene/weapon/mace.png");
    if (!mace) return;
    // The middle of the bottom edge becomes the pivot, placed on the sprite's centre below.
    mace->setAnchorPoint({0.5f, 0});
    const eng::Size size = spr->getContentSize();
    mace->setPosition(size.width / 2, size.height / 2);
    spr->addChild(mace);
}

void MaceShurikenWeapon::updateeeType(float dt) {
    maceTimer += dt;
    // Time left over is kept: a timer at 0.7 gives two blasts and leaves about 0.03.
    while (maceTimer >= maceInterval) {
        if (attackMng) attackMng->circleRangeAtk(attackPower, getPosition(), kMaceDiameter, 0);
        ++maceCnt;
        maceTimer -= maceInterval;
    }
}

void MaceShurikenWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("maceCnt");
    w.Int(maceCnt);
}
