/*
 * Passes gameReady on to generateGameBackGround, whose body, like the other hooks here, is empty.
 */
#include "game/bricks/GameBackGroundManager.h"

void GameBackGroundManager::gameReady() { generateGameBackGround(); }

void GameBackGroundManager::gameOver() {}

void GameBackGroundManager::generateGameBackGround() {}

void GameBackGroundManager::nextStage() {}

void GameBackGroundManager::changeSolarSystemBg() {}
