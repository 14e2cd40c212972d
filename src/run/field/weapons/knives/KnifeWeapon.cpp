/*
 * Gives the plain stick hit, damage plus a sound, and the tip position from which derived knives
 * place their effects.
 */
#include "run/field/weapons/knives/KnifeWeapon.h"

#include "run/field/bricks/Brick.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"

void KnifeWeapon::runStickEffect(Brick* brick) {
    brick->damaged(attackPower);
    SoundManager::effectSound("sound/ingame/knife_shot.wav");
}

eng::Vec2 KnifeWeapon::tipPos() const {
    return getPosition() + StaticUtils::getAngleVector(spr->getRotation()) * (spr->getContentSize().height / 2);
}
