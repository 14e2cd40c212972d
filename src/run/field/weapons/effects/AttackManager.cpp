/*
 * Packs the numbers of an area attack into an AttackInfo and puts a RangeAttack built from it into
 * the target layer. The circle and box calls differ only in the shape and size that they hand to
 * addAttack.
 */
#include "run/field/weapons/effects/AttackManager.h"

#include <memory>

#include "run/field/weapons/effects/RangeAttack.h"

namespace {

constexpr int kAttackZOrder = 10;

}  // namespace

RangeAttack* AttackManager::circleRangeAtk(float damage, eng::Vec2 position, float diameter, float lifetime) {
    return addAttack(damage, position, {diameter, diameter}, AttackInfo::kCircle, lifetime);
}

RangeAttack* AttackManager::boxRangeAtk(float damage, eng::Vec2 position, eng::Size size, float lifetime) {
    return addAttack(damage, position, size, AttackInfo::kBox, lifetime);
}

RangeAttack* AttackManager::addAttack(float damage, eng::Vec2 position, eng::Size size, int shape, float lifetime) {
    if (!isActive || !target) return nullptr;
    auto info = std::make_unique<AttackInfo>();
    info->position = position;
    info->size = size;
    info->shape = shape;
    info->damage = damage;
    info->lifetime = lifetime;
    RangeAttack* attack = RangeAttack::create(std::move(info));
    // The layer holds the attack from here on; callers may still adjust the returned node, for
    // instance turn it.
    if (attack) target->addChild(attack, kAttackZOrder);
    return attack;
}
