/*
 * Passes a buff to other weapons instead of hitting: a stick walks the user's weapon records and
 * calls onFireBuff on each shuriken that passes the filters.
 */
#include "run/field/weapons/knives/PowerBuffKnifeWeapon.h"

#include "content/tables/WeaponStaticUtils.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/WeaponBuff.h"
#include "run/field/weapons/WeaponManager.h"
#include "common/platform/SoundManager.h"

// Shurikens in flight only: not the knives, nor shurikens stuck, falling or lost.
void PowerBuffKnifeWeapon::runStickEffect(Brick*) {
    SoundManager::effectSound("sound/ingame/knife_buff.wav");
    WeaponManager* weapons = GameDirector::getInstance()->getWeaponMng();
    if (!weapons) return;
    for (const UserWeapon& record : weapons->getUserWeaponVec()) {
        Weapon* weapon = record.weapon;
        // A record may hold no weapon, so the pointer is tested before the state checks below use
        // it.
        if (!WeaponStaticUtils::isShurikenType(record.type) || !weapon) continue;
        if (weapon->getIsOut() || weapon->getIsFalling() || weapon->getIsSticked()) continue;
        weapon->getWeaponBuff()->onFireBuff();
    }
}
