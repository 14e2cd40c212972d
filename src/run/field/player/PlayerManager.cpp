/*
 * Sets up the player for a run, then shoots, tracks and removes its arrows. gameReady reads the
 * passives into playerBuff, and the bar, the damage, the shot interval and the shield are all
 * derived from that. Each update turns elapsed time into shots and then drops the arrows that are
 * finished. launchArrow puts every arrow both under the target and in arrowVec, and
 * updateCleanArrow takes it out of both, so the two must be changed together.
 */
#include "run/field/player/PlayerManager.h"

#include <algorithm>
#include <limits>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "content/tables/LevelDataUtil.h"
#include "common/core/NodeTags.h"
#include "run/field/player/Arrow.h"
#include "run/field/player/BigArrow.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/player/ThreeTimeBar.h"
#include "common/platform/StaticUtils.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr int kPlayerZOrder = 3;
constexpr float kBigArrowScale = 1.5f;
constexpr float kBigArrowDamage = 4;
constexpr float kMaxTilt = 4;           // arrows leave within ±4° of straight up

// Clamps before narrowing, so a stored 3000000000 becomes 2147483647 instead of wrapping to a
// negative level.
int toInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}


}  // namespace

void PlayerManager::initManager() {
    playerBuff = std::make_unique<PlayerBuff>();
    arrowBlock = false;
    controlBlock = false;
    // Forgets the pointers only; the nodes belong to the tree of the earlier target.
    arrowVec.clear();
}

// getPlayerBuff returns null from here until initManager or gameReady makes a new object.
void PlayerManager::endManager() { playerBuff.reset(); }

void PlayerManager::gameReady() {
    if (!playerBuff) playerBuff = std::make_unique<PlayerBuff>();
    // The passives must be read first: Player::init picks the bar's width and decorations from
    // them, and the damage and rate below need the arrow level.
    dataInit();
    generatePlayer();
    arrowDamage = static_cast<float>(LevelDataUtil::getArrowDamage(playerBuff->arrowLevel));
    shootTimer = 0;
    // A stored level of -8 or less gives no positive rate (2 + level / 4): then nothing is shot,
    // instead of owing arrows for ever.
    const double rate = LevelDataUtil::getArrowShotSpeed(playerBuff->arrowLevel);
    // By the rule above, level 8 gives a rate of 4 and an interval of 0.25 s. An interval of 0
    // makes updateShootArrow return at once.
    shootInterval = rate > 0 ? static_cast<float>(1.0 / rate) : 0.0f;
    if (playerBuff->isThreeTimeBar) generateThreeTimeBar();
}

void PlayerManager::dataInit() {
    *playerBuff = PlayerBuff{};
    UserDataDirector* data = UserDataDirector::getInstance();
    EtcDataManager* etc = data ? data->getEtcDataManager() : nullptr;
    // Without user data the defaults set above remain: level 0 and no passives.
    if (!etc) return;
    playerBuff->arrowLevel = toInt(etc->arrowUpgrade.getData());
    playerBuff->isTripleArrow = etc->threeArrowPassive.getData() != 0;
    playerBuff->isTallBar = etc->tallBarPassive.getData() != 0;
    playerBuff->isBigArrow = etc->bigArrowPassive.getData() != 0;
    playerBuff->isThreeTimeBar = etc->threeTimeBarPassive.getData() != 0;
    playerBuff->isKnifePower = etc->knifePowerPassive.getData() != 0;
    playerBuff->isShurikenPower = etc->shurikenPowerPassive.getData() != 0;
}

void PlayerManager::generatePlayer() {
    // The player keeps this raw pointer, which is why dataInit overwrites the object in place
    // instead of replacing it.
    player = Player::create(playerBuff.get());
    if (!player) return;
    player->setPosition(kPlayerPos);
    target->addChild(player, kPlayerZOrder);
}

void PlayerManager::generateThreeTimeBar() {
    ThreeTimeBar* shield = ThreeTimeBar::create();
    if (!shield) return;
    shield->setPosition(kPlayerPos);
    target->addChild(shield);
}

void PlayerManager::movePlayer(float dx) {
    if (controlBlock || !player) return;
    // The centre is clamped, not the edges, so half the bar can leave the screen. From x = 621 a
    // step of -700 would give -79 and stops at 0.
    player->setPositionX(std::clamp(player->getPositionX() + dx, 0.0f, visibleSize.width));
}

void PlayerManager::update(float dt) {
    updateShootArrow(dt);
    updateCleanArrow();
}

void PlayerManager::updateShootArrow(float dt) {
    // Time spent blocked is not added to the timer, so lifting the block releases no burst. The
    // interval test also keeps the loop below from running for ever.
    if (arrowBlock || shootInterval <= 0 || !player) return;
    shootTimer += dt;
    // A long frame catches up: with an interval of 0.25 and 0.6 s on the timer, two shots leave
    // and 0.1 s carries over.
    while (shootTimer >= shootInterval) {
        shootArrow();
        shootTimer -= shootInterval;
    }
}

void PlayerManager::shootArrow() {
    const eng::Vec2 at = player->getPosition();
    if (playerBuff->isBigArrow) {
        // If creation fails, only the middle arrow is lost. With an arrow damage of 10 the big
        // arrow carries 40 and each side arrow 10.
        if (BigArrow* big = BigArrow::create()) {
            big->setScale(kBigArrowScale);
            big->setDamagePower(kBigArrowDamage * arrowDamage);
            launchArrow(big, at);
        }
    } else if (Arrow* arrow = Arrow::create()) {
        arrow->setDamagePower(arrowDamage);
        launchArrow(arrow, at);
    }
    if (!playerBuff->isTripleArrow) return;
    // The side arrows are normal ones, big-arrow passive or not.
    for (float side : {-PlayerBar::kSideMuzzleX, PlayerBar::kSideMuzzleX}) {
        if (Arrow* arrow = Arrow::create()) {
            arrow->setDamagePower(arrowDamage);
            launchArrow(arrow, {at.x + side, at.y});
        }
    }
}

void PlayerManager::launchArrow(Arrow* arrow, eng::Vec2 position) {
    // Adding the arrow to the target makes the node tree its owner, which keeps the raw pointer in
    // arrowVec valid.
    target->addChild(arrow);
    arrowVec.push_back(arrow);
    arrow->setPosition(position.x, position.y + arrow->getBodySize().height / 2);
    // Uniform in [-4, 4).
    arrow->setRotation(-kMaxTilt + eng::Random::shared().float01() * 2 * kMaxTilt);
    // The direction is taken from the rotation, so the tilt has to be set first.
    arrow->rush(StaticUtils::getAngleVector(arrow->getRotation()).normalized(), 1.0f);
}

// Removes arrows that are marked clean or have passed the top by more than their body height. The
// index stays put after an erase, because the next arrow moves into the freed place.
void PlayerManager::updateCleanArrow() {
    for (size_t i = 0; i < arrowVec.size();) {
        Arrow* arrow = arrowVec[i];
        const bool gone = arrow->getIsClean() ||
                          arrow->getPositionY() > visibleSize.height + arrow->getBodySize().height;
        if (!gone) {
            ++i;
            continue;
        }
        // This may free the arrow, so it is not touched afterwards; the erase only drops the
        // pointer.
        arrow->removeFromParent();
        arrowVec.erase(arrowVec.begin() + static_cast<long>(i));
    }
}

void PlayerManager::gameOver() {
    for (Arrow* arrow : arrowVec)
        arrow->runAction(eng::Sequence::create(slideOffLeft(visibleSize.width),
                                               eng::CallFunc::create([arrow] { arrow->setVisible(false); })));
    // Half a width more than the arrows travel: a bar centred on the right edge ends half a screen
    // past the left one.
    if (player) player->runAction(slideOffLeft(visibleSize.width * 1.5f));
    // The shield stands where the bar stands and goes with it (it may still have seconds to live).
    if (eng::Node* shield = target ? target->getChildByTag(kTagThreeTimeBar) : nullptr)
        shield->runAction(slideOffLeft(visibleSize.width * 1.5f));
}

void PlayerManager::writeState(eng::StateDump::Writer& w) const {
    w.Key("arrows");
    w.StartArray();
    for (const Arrow* arrow : arrowVec) {
        if (arrow->getIsSticked()) continue;    // in flight only
        w.StartObject();
        w.Key("x");
        w.Double(arrow->getPositionX());
        w.Key("y");
        w.Double(arrow->getPositionY());
        w.Key("big");
        // Big arrows share the vector with normal ones, so the runtime type tells them apart.
        w.Bool(dynamic_cast<const BigArrow*>(arrow) != nullptr);
        w.EndObject();
    }
    w.EndArray();
    w.Key("barX");
    w.Double(player ? player->getPositionX() : 0.0);
}
