/*
 * Copies the run's stage number from GameData, derives the final-stage flag from it and writes the
 * dump's brick keys.
 */
#include "game/bricks/BrickManager.h"

#include "game/core/GameData.h"

void BrickManager::initManager() {
    brickVec.clear();
    nowStage = GameData::getInstance()->stageNum;
}

void BrickManager::gameReady() {
    // Uses the stage that initManager copied, so that call must come first.
    isFinalStage = nowStage == 5001;
    isClear = false;
}

void BrickManager::gameOver() {}

void BrickManager::update(float dt) { (void)dt; }

std::vector<Brick*> BrickManager::getNowBrickVec() const { return {}; }

void BrickManager::writeState(eng::StateDump::Writer& writer) const {
    writer.Key("bricks");
    writer.StartArray();
    writer.EndArray();
    writer.Key("preview");
    writer.StartArray();
    writer.EndArray();
}
