#include "run/field/weapons/shurikens/GhostShurikenWeapon.h"

#include "run/field/weapons/effects/EffectManager.h"

namespace {

constexpr uint8_t kGhostOpacity = 204;
constexpr int kFlyingZOrder = 4;
constexpr int kInFrontZOrder = 7;       // in front of the bricks it passes

}  // namespace

void GhostShurikenWeapon::genAfterSetting() {
    ShurikenWeapon::genAfterSetting();
    spr->setOpacity(kGhostOpacity);     // its masks, through bricks and bar, are its row's
}

void GhostShurikenWeapon::runBoundEffect(Brick*) {
    if (getParent() && getLocalZOrder() == kFlyingZOrder) getParent()->reorderChild(this, kInFrontZOrder);
    if (effectMng) effectMng->animationEffect("effect/ghost/effect_ghost_", 3, 0.1f, getPosition());
}
