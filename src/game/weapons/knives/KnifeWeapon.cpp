#include "game/weapons/knives/KnifeWeapon.h"

#include "game/bricks/Brick.h"
#include "platform/SoundManager.h"

void KnifeWeapon::runStickEffect(Brick* brick) {
    brick->damaged(attackPower);
    SoundManager::effectSound("sound/ingame/knife_shot.wav");
}
