/*
 * Hits the stuck brick directly, then sends a box attack and a water picture down from the knife's
 * tip. The two are independent, so a missing manager drops only its own half.
 */
#include "run/field/weapons/knives/PoseidonKnifeWeapon.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "run/field/bricks/Brick.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr eng::Size kColumn{90, 1120};  // reaching down from the tip
constexpr int kWaterZOrder = 2;

}  // namespace

void PoseidonKnifeWeapon::runStickEffect(Brick* brick) {
    brick->damaged(attackPower);
    SoundManager::effectSound("sound/ingame/knife_wave.wav");
    const eng::Vec2 tip = tipPos();
    // The box is placed by its centre, half its height below the tip: with the tip at y 1000 it
    // spans 1000 down to -120.
    if (attackMng) attackMng->boxRangeAtk(attackPower, {tip.x, tip.y - kColumn.height / 2}, kColumn, 0);
    eng::Sprite* water = effectMng ? effectMng->addEffectSprite("effect/poseidon/water.png", tip, kWaterZOrder) : nullptr;
    if (!water) return;
    // Anchored at the middle of its top edge, so the picture hangs from the tip as the box does.
    water->setAnchorPoint({0.5f, 1});
    water->setOpacity(0);
    water->runAction(eng::Sequence::create(eng::FadeIn::create(0.02f), eng::DelayTime::create(0.2f),
                                           eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
}
