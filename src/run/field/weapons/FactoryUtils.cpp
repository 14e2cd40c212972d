/*
 * Looks up the creator registered for a type and calls it, if any.
 */
#include "run/field/weapons/FactoryUtils.h"

#include "run/field/weapons/WeaponKindTable.h"

Weapon* FactoryUtils::generateWeapon(int type, int level) {
    const WeaponKindTable::Creator create = WeaponKindTable::creator(type);
    return create ? create(type, level) : nullptr;
}
