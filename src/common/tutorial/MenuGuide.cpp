/*
 * Reads bound() on each call, so a new binding applies at once.
 */
#include "common/tutorial/MenuGuide.h"

#include "common/tutorial/TutoManager.h"

MenuGuide* MenuGuide::shared() { return bound() ? bound() : TutoManager::getInstance(); }
