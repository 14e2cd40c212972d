/*
 * Turns a weapon type into a new weapon through a table of creator functions indexed by type; a
 * type without an entry gives null.
 */
#include "game/weapons/FactoryUtils.h"

#include "data/WeaponStaticUtils.h"
#include "game/weapons/knives/KnifeWeapon.h"
#include "game/weapons/shurikens/ShurikenWeapon.h"

namespace {

using Creator = Weapon* (*)(int type, int level);

// Converts each class's own return type to Weapon*, which gives all entries the one signature the
// table needs.
template <typename Kind>
Weapon* make(int type, int level) { return Kind::create(type, level); }

// One class per weapon type; a kind joins the game by taking its place here.
constexpr Creator kCreators[WeaponStaticUtils::kWeaponTypeCnt] = {
    &make<ShurikenWeapon>,  // 0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 1-10
    &make<KnifeWeapon>,     // 11
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 12-21
    nullptr, nullptr,       // 22-23
};

}  // namespace

Weapon* FactoryUtils::generateWeapon(int type, int level) {
    // The range tests must come before the lookup they guard: -1 stops at the first, while 5
    // passes both and stops at its null entry.
    if (type < 0 || type >= WeaponStaticUtils::kWeaponTypeCnt || !kCreators[type]) return nullptr;
    return kCreators[type](type, level);
}
