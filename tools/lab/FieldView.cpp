/*
 * Copies one frame of the running game's field into plain numbers, so that the steering code works
 * on a snapshot and not on live game objects. Pilot::steer takes a new one at each step and hands
 * it to Hand::target. A false return comes before the view is written, so the caller's copy then
 * keeps its old content.
 */
#include "FieldView.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/Brick.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/player/Arrow.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/WeaponManager.h"

namespace {

constexpr int kBrickCategory = 0x1;

}  // namespace

bool FieldView::read(FieldView& view) {
    GameDirector* game = GameDirector::getInstance();
    PlayerManager* players = game->getPlayerMng();
    const Player* player = players ? players->getPlayer() : nullptr;
    if (!player || !player->getBar() || !game->getBrickMng() || !game->getWeaponMng()) return false;
    // Starting from a fresh view empties the lists, so a view used again does not pile up the last
    // frame's weapons and bricks.
    view = FieldView{};
    view.width = eng::Director::kDesignSize.width;
    const eng::Size bar = player->getBar()->getPhySize();
    view.barX = player->getPositionX();
    view.barTop = player->getPositionY() + bar.height / 2;
    view.barHalfWidth = bar.width / 2;
    view.arrowDamage = players->getPlayerBuff() && players->getPlayerBuff()->isBigArrow ? 4 * players->getArrowDamage()
                                                                                      : players->getArrowDamage();
    for (const UserWeapon& record : game->getWeaponMng()->getUserWeaponVec()) {
        const ::Weapon* w = record.weapon;
        // A weapon stuck in a brick is left out until it starts to fall; from then on it is one to
        // catch.
        if (!w || w->getIsOut() || (w->getIsSticked() && !w->getIsFalling())) continue;
        // With this set, Hand::crossing skips its search for a brick in the way.
        const bool through = w->getIsFalling() || (w->getBody()->getCollisionBitmask() & kBrickCategory) == 0;
        view.weapons.push_back({w->getPosition(), w->getBody()->getVelocity(), w->getBodySize().width / 2, through});
    }
    for (const ::Brick* b : game->getBrickMng()->getNowBrickVec())
        if (b->getHp() > 0 && b->getSpr()) view.bricks.push_back({b->getSpr()->getWorldBoundingBox(), b->getHp()});
    for (const ::Brick* b : game->getBrickMng()->getBrickVec()) {
        if (!b->getIsStay() || !b->getSpr()) continue;
        const eng::Size size = b->getSpr()->getContentSize();
        const eng::Vec2 at = b->getOriginPos();
        // The box starts at its low corner: a brick 100 wide centred at x 300 starts at 250.
        view.nextBricks.push_back({{at.x - size.width / 2, at.y - size.height / 2}, size});
    }
    for (const ::Arrow* a : players->getArrowVec())
        if (!a->getIsSticked()) view.arrows.push_back({a->getPosition(), a->getBody()->getVelocity(), a->getDamagePower()});
    return true;
}
