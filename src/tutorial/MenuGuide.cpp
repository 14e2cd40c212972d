/*
 * Picks the guide the menu talks to: the bound one, otherwise TutoManager.
 */
#include "tutorial/MenuGuide.h"

#include "tutorial/TutoManager.h"

MenuGuide* MenuGuide::shared() { return bound() ? bound() : TutoManager::getInstance(); }
