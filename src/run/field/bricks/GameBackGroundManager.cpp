/*
 * Puts the background and its strip into the target when the run gets ready, and later passes the
 * game over and final boss events on to them; before that both events do nothing.
 */
#include "run/field/bricks/GameBackGroundManager.h"

#include "engine/nodes/Sprite.h"
#include "run/field/bricks/GameBackGround.h"

namespace {

constexpr int kBottomZOrder = 11;   // over the bricks (6) and the previews (1)

}  // namespace

void GameBackGroundManager::gameReady() { generateGameBackGround(); }

void GameBackGroundManager::generateGameBackGround() {
    if (!target) return;
    gameBackGround = GameBackGround::create();
    target->addChild(gameBackGround);
    // Added to the target itself, since a child of the background would be drawn at the
    // background's depth.
    target->addChild(gameBackGround->getBottomSpr(), kBottomZOrder);
}

void GameBackGroundManager::gameOver() {
    if (!gameBackGround || !gameBackGround->getBgSpr()) return;
    gameBackGround->getBgSpr()->runAction(slideOffLeft(visibleSize.width));
}

void GameBackGroundManager::changeSolarSystemBg() {
    if (gameBackGround) gameBackGround->changeSolarSystem();
}
