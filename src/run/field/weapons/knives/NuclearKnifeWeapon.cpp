/*
 * Spends the knife in one stick: a box attack and a cloud are placed where it stuck, then it is
 * taken out and moved to its resting height.
 */
#include "run/field/weapons/knives/NuclearKnifeWeapon.h"

#include "engine/base/Random.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/EffectManager.h"
#include "common/platform/SoundManager.h"

namespace {

constexpr eng::Size kFieldBox{3000, 3000};  // the whole field
constexpr float kCloudScale = 6.4f;
constexpr float kRestY = 250;               // below the bar, where the spent knife lies

}  // namespace

void NuclearKnifeWeapon::runStickEffect(Brick*) {
    SoundManager::effectSound("sound/ingame/knife_nuclear.wav");
    const eng::Vec2 at = getPosition();
    if (attackMng) attackMng->boxRangeAtk(attackPower, at, kFieldBox, 0);
    if (effectMng) {
        if (eng::Sprite* cloud = effectMng->animationEffect("effect/nuclear/nuclear_effect_", 5, 0.1f, at))
            cloud->setScale(kCloudScale);
    }
    out();
    // The move is left to the scheduler instead of being made inside this call; the random part
    // spreads the height over 230 to 270, and x is kept.
    scheduleOnce([this](float) { setPositionY(kRestY + (eng::Random::shared().float01() * 40 - 20)); }, 0, "NuclearRest");
}
