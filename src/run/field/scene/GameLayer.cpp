#include "run/field/scene/GameLayer.h"

#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/input/Controls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/bricks/GameBackGround.h"
#include "run/field/bricks/GameBackGroundManager.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/weapons/WeaponManager.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/DropManager.h"
#include "run/field/weapons/effects/EffectManager.h"

GameLayer* GameLayer::create() {
    auto* layer = new (std::nothrow) GameLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameLayer::init() {
    director = GameDirector::getInstance();
    backGroundMng = director->getGameBackGroundMng();
    playerMng = director->getPlayerMng();
    weaponMng = director->getWeaponMng();
    brickMng = director->getBrickMng();
    effectMng = director->getEffectMng();
    attackMng = director->getAttackMng();
    dropMng = director->getDropMng();
    if (!backGroundMng || !playerMng || !weaponMng || !brickMng || !effectMng || !attackMng || !dropMng)
        return false;
    for (BaseManager* mng : std::initializer_list<BaseManager*>{backGroundMng, playerMng, weaponMng, brickMng,
                                                               effectMng, attackMng, dropMng})
        mng->setTarget(this);
    keyMoveSpeed = static_cast<float>(eng::SettingsStore::shared().getInt(kKeyMoveSpeedKey, kKeyMoveSpeed));
    return true;
}

// The attack manager is made ready before the bricks, so the first wave may already meet attacks.
void GameLayer::gameReady() {
    backGroundMng->gameReady();
    playerMng->gameReady();
    weaponMng->gameReady();
    attackMng->gameReady();
    brickMng->gameReady();
    effectMng->gameReady();
    dropMng->gameReady();
}

void GameLayer::gameStart() {
    eng::Controls::shared().setMoveOwner(this);   // the arrows move the bar only, no focus ring
    backGroundMng->gameStart();
    playerMng->gameStart();
    weaponMng->gameStart();
    brickMng->gameStart();
    effectMng->gameStart();
    attackMng->gameStart();
    dropMng->gameStart();
}

void GameLayer::gameOver() {
    eng::Controls::shared().releaseMoveOwner(this);
    backGroundMng->gameOver();
    playerMng->gameOver();
    weaponMng->gameOver();
    brickMng->gameOver();
    effectMng->gameOver();
    attackMng->gameOver();
    dropMng->gameOver();
    slideOffLeftovers();
}

namespace {

bool movesInSubtree(const eng::Node* node) {
    if (node->getNumberOfRunningActions() > 0) return true;
    for (const eng::Node* child : node->getChildren())
        if (movesInSubtree(child)) return true;
    return false;
}

}  // namespace

// The managers take their own nodes away. What else the field holds and nothing moves any more (smoke,
// fragments and flashes frozen where play stopped, a shield) would hang over the end screen like
// debris: it leaves with the field. What still plays (a clear's last effects) ends on its own, and the
// bottom strip is meant to stay.
void GameLayer::slideOffLeftovers() {
    const GameBackGround* background = backGroundMng->getGameBackGround();
    const eng::Node* strip = background ? background->getBottomSpr() : nullptr;
    const float width = eng::Director::shared().visibleSize().width;
    for (eng::Node* child : getChildren()) {
        if (child == strip || movesInSubtree(child)) continue;
        // Faded on the way and hidden after, so that what lay beyond the right edge does not slide in.
        child->runAction(eng::Sequence::create(
            eng::Spawn::create(BaseManager::slideOffLeft(width),
                               eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(0.3f))),
            eng::CallFunc::create([child] { child->setVisible(false); })));
    }
}

void GameLayer::update(float dt) {
    // Held keys and the stick move the bar as a drag would, at a steady speed.
    if (float move = eng::Controls::shared().horizontal()) playerMng->movePlayer(move * keyMoveSpeed * dt);
    playerMng->update(dt);
    brickMng->update(dt);
    weaponMng->update(dt);
}

bool GameLayer::checkGameOver() const { return weaponMng->isEndAllWeapon(); }

bool GameLayer::checkGameClear() const { return brickMng->getIsFinalStage() && brickMng->getIsClear(); }

bool GameLayer::onTouchBegan(eng::Touch& touch) {
    lastTouchX = touch.location.x;
    return true;
}

void GameLayer::onTouchMoved(eng::Touch& touch) {
    float dx = touch.location.x - lastTouchX;
    lastTouchX = touch.location.x;
    playerMng->movePlayer(dx);
}

void GameLayer::onTouchEnded(eng::Touch&) {}
