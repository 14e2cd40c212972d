/*
 * Creates, walks and destroys the managers of a run. createManagers fills the empty slots,
 * initManagers and endManagers visit them by index through slot, and cleanManagers empties them.
 * The isCreated flag links these steps: cleaning does nothing until createManagers has set it.
 */
#include "run/field/scene/GameDirector.h"

#include "run/field/bricks/BrickManager.h"
#include "run/field/bricks/GameBackGroundManager.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/weapons/WeaponManager.h"
#include "run/field/weapons/effects/AttackManager.h"
#include "run/field/weapons/effects/DropManager.h"
#include "run/field/weapons/effects/EffectManager.h"

// Defined here, where the manager types are complete, because the unique_ptr members need that to
// delete them.
GameDirector::GameDirector() = default;
GameDirector::~GameDirector() = default;

// Each setter takes ownership and deletes the previous manager. One set while isCreated is false
// survives the cleaning in createManagers and is kept in place of a default one.
void GameDirector::setGameBackGroundMng(GameBackGroundManager* mng) { gameBackGroundMng.reset(mng); }
void GameDirector::setPlayerMng(PlayerManager* mng) { playerMng.reset(mng); }
void GameDirector::setWeaponMng(WeaponManager* mng) { weaponMng.reset(mng); }
void GameDirector::setBrickMng(BrickManager* mng) { brickMng.reset(mng); }
void GameDirector::setUiMng(BaseManager* mng) { uiMng.reset(mng); }
void GameDirector::setEffectMng(EffectManager* mng) { effectMng.reset(mng); }
void GameDirector::setAttackMng(AttackManager* mng) { attackMng.reset(mng); }
void GameDirector::setDropMng(DropManager* mng) { dropMng.reset(mng); }

void GameDirector::createManagers() {
    cleanManagers();
    if (!gameBackGroundMng) gameBackGroundMng = std::make_unique<GameBackGroundManager>();
    if (!playerMng) playerMng = std::make_unique<PlayerManager>();
    if (!weaponMng) weaponMng = std::make_unique<WeaponManager>();
    if (!brickMng) brickMng = std::make_unique<BrickManager>();
    // With no maker bound the slot stays null, and the loops over the slots skip it.
    if (!uiMng && uiMaker) uiMng = uiMaker();
    if (!effectMng) effectMng = std::make_unique<EffectManager>();
    if (!attackMng) attackMng = std::make_unique<AttackManager>();
    if (!dropMng) dropMng = std::make_unique<DropManager>();
    isCreated = true;
}

BaseManager* GameDirector::slot(int index) const {
    switch (index) {
        case 0: return gameBackGroundMng.get();
        case 1: return playerMng.get();
        case 2: return weaponMng.get();
        case 3: return brickMng.get();
        case 4: return uiMng.get();
        case 5: return effectMng.get();
        case 6: return attackMng.get();
        case 7: return dropMng.get();
        default: return nullptr;
    }
}

void GameDirector::initManagers() {
    for (int i = 0; i < kSlotCnt; ++i)
        if (BaseManager* mng = slot(i)) mng->initManager();
}

void GameDirector::endManagers() {
    for (int i = 0; i < kSlotCnt; ++i)
        if (BaseManager* mng = slot(i)) mng->endManager();
    // Cleaning waits until every endManager has run, so no manager is destroyed while another is
    // still ending.
    cleanManagers();
}

void GameDirector::cleanManagers() {
    if (!isCreated) return;
    gameBackGroundMng.reset();
    playerMng.reset();
    weaponMng.reset();
    brickMng.reset();
    uiMng.reset();
    effectMng.reset();
    attackMng.reset();
    dropMng.reset();
    isCreated = false;
}
