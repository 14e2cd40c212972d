/*
 * Hands the run TutoManager's instance directly; unlike MenuGuide, nothing can be bound.
 */
#include "common/tutorial/RunGuide.h"

#include "common/tutorial/TutoManager.h"

RunGuide* RunGuide::shared() { return TutoManager::getInstance(); }
