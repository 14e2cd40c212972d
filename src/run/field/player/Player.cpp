/*
 * Builds the player node around a bar whose width follows the passives, then lets each owned
 * passive decorate that bar.
 */
#include "run/field/player/Player.h"

#include <new>

#include "run/field/player/PlayerBar.h"

Player* Player::create(PlayerBuff* buff) {
    auto* player = new (std::nothrow) Player();
    return finishCreate(player, player && player->init(buff));
}

bool Player::init(PlayerBuff* playerBuff) {
    if (!eng::Node::init() || !playerBuff) return false;
    buff = playerBuff;
    generateBar();
    if (!bar) return false;
    // addBar has to run before addThreeTimeBar, which also hides the long end pieces and skips
    // those that have not been made.
    if (buff->isTallBar) bar->addBar();
    if (buff->isTripleArrow) bar->addTripleArrow();
    if (buff->isBigArrow) bar->addBigArrow();
    if (buff->isShurikenPower) bar->addShurikenPowerBuff();
    if (buff->isKnifePower) bar->addKnifePowerBuff();
    if (buff->isThreeTimeBar) bar->addThreeTimeBar();
    return true;
}

void Player::generateBar() {
    const eng::Size size{buff->isTallBar ? 900.0f : 600.0f, PlayerBar::kStandardHeight};
    bar = PlayerBar::create(size);
    if (!bar) return;
    bar->setPosition(0, 0);
    addChild(bar);
}
