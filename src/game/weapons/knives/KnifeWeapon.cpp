/*
 * Deals the plain hit of a stuck knife, and finds its tip from the position and the sprite's own
 * rotation.
 */
#include "game/weapons/knives/KnifeWeapon.h"

#include "game/bricks/Brick.h"
#include "platform/SoundManager.h"
#include "platform/StaticUtils.h"

void KnifeWeapon::runStickEffect(Brick* brick) {
    brick->damaged(attackPower);
    SoundManager::effectSound("sound/ingame/knife_shot.wav");
}

eng::Vec2 KnifeWeapon::tipPos() const {
    return getPosition() + StaticUtils::getAngleVector(spr->getRotation()) * (spr->getContentSize().height / 2);
}
