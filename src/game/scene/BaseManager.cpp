/*
 * Reads the visible size once, when the manager is constructed.
 */
#include "game/scene/BaseManager.h"

#include "engine/scene/Director.h"

BaseManager::BaseManager() : visibleSize(eng::Director::shared().visibleSize()) {}
