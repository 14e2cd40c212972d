/*
 * Answers both area-attack requests with null, whatever the arguments or the active state, so
 * callers must handle null.
 */
#include "game/weapons/effects/AttackManager.h"

RangeAttack* AttackManager::circleRangeAtk(float damage, eng::Vec2 position, float diameter, float lifetime) {
    (void)damage;
    (void)position;
    (void)diameter;
    (void)lifetime;
    return nullptr;
}

RangeAttack* AttackManager::boxRangeAtk(float damage, eng::Vec2 position, eng::Size size, float lifetime) {
    (void)damage;
    (void)position;
    (void)size;
    (void)lifetime;
    return nullptr;
}
