/*
 * Clears the input blocks when a run is set up and writes the dump's arrow and bar keys.
 */
#include "game/player/PlayerManager.h"

void PlayerManager::initManager() {
    // A block left set by an earlier run must not carry over.
    arrowBlock = false;
    controlBlock = false;
}

void PlayerManager::gameReady() {}

void PlayerManager::gameOver() {}

void PlayerManager::update(float dt) { (void)dt; }

void PlayerManager::movePlayer(float dx) { (void)dx; }

void PlayerManager::writeState(eng::StateDump::Writer& writer) const {
    writer.Key("arrows");
    writer.StartArray();
    writer.EndArray();
    writer.Key("barX");
    writer.Double(0.0);
}
