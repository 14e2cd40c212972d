/*
 * Fires volleys on a timer. Each update adds dt, and each full bulletInterval sends out four
 * bullets at right angles, turned with the sprite. A bullet is two separate objects, a picture and
 * a range attack, given the same start and the same movement.
 */
#include "run/field/weapons/shurikens/BulletShurikenWeapon.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "run/field/weapons/effects/RangeAttack.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"

namespace {

constexpr int kBulletZOrder = 11;
constexpr float kMuzzle = 44;           // from the centre
// Covered in kFlightTime, this gives 2000 / 2.5 = 800 units a second.
constexpr float kRange = 2000;          // beyond the field
constexpr float kFlightTime = 2.5f;
constexpr float kBulletDiameter = 25;

}  // namespace

void BulletShurikenWeapon::updateeeType(float dt) {
    bulletTimer += dt;
    // Time left over carries on: a timer at 1.6 fires two volleys and keeps 0.1.
    while (bulletTimer >= bulletInterval) {
        SoundManager::effectSound("sound/ingame/shuriken_gun.wav");
        // A sprite turned to 30 degrees shoots at 30, 120, 210 and 300.
        for (int i = 0; i < 4; ++i) shootBullet(StaticUtils::getAngleVector(spr->getRotation() + 90.0f * static_cast<float>(i)));
        ++volleyCnt;
        bulletTimer -= bulletInterval;
    }
}

// The picture and the attack travel together; the attack lives as long as the flight.
void BulletShurikenWeapon::shootBullet(eng::Vec2 dir) {
    const eng::Vec2 from = getPosition() + dir * kMuzzle;
    if (effectMng) {
        if (eng::Sprite* bullet = effectMng->addEffectSprite("weapon/bullet.png", from, kBulletZOrder))
            bullet->runAction(eng::Sequence::create(eng::MoveBy::create(kFlightTime, dir * kRange),
                                                    eng::FadeOut::create(0.1f), eng::RemoveSelf::create()));
    }
    // Made apart from the picture, so the attack flies even without an effect manager; both must
    // use the same time and distance to stay together.
    RangeAttack* attack = attackMng ? attackMng->circleRangeAtk(attackPower, from, kBulletDiameter, kFlightTime) : nullptr;
    if (attack) attack->runAction(eng::MoveBy::create(kFlightTime, dir * kRange));
}

void BulletShurikenWeapon::writeKindState(eng::StateDump::Writer& w) const {
    w.Key("volleyCnt");
    w.Int(volleyCnt);
}
