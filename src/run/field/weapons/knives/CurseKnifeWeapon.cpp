/*
 * Marks the brick that the knife stuck into as cursed and hangs a looping picture on it. The
 * picture is a child of the brick, so it moves and goes away with it. The brick must not be null.
 */
#include "run/field/weapons/knives/CurseKnifeWeapon.h"

#include "engine/actions/RepeatForever.h"
#include "engine/nodes/Animate.h"
#include "run/field/bricks/Brick.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr int kCurseMarkTag = 4702;     // one mark per brick, however many curses

}  // namespace

void CurseKnifeWeapon::runStickEffect(Brick* brick) {
    SoundManager::effectSound("sound/ingame/knife_shot.wav");
    brick->setIsCurseState(true);
    // The curse is set before this check, so it holds even when no new picture is added.
    if (brick->getChildByTag(kCurseMarkTag)) return;
    eng::Sprite* mark = eng::Sprite::create("texture/gamescene/effect/curse/effect_curse_0.png");
    if (!mark) return;
    brick->addChild(mark, Brick::kMarkZOrder, kCurseMarkTag);   // the hit points still read over it
    mark->runAction(eng::RepeatForever::create(
        eng::Animate::create(EffectManager::framePaths("effect/curse/effect_curse_", 5), 0.12f)));
}
