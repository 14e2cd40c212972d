/*
 * Reads the visible size once, at construction, and builds the slide shared by the end-of-run
 * code.
 */
#include "run/field/scene/BaseManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

BaseManager::BaseManager() : visibleSize(eng::Director::shared().visibleSize()) {}

// Makes a new action per call, so each node gets its own.
eng::Action* BaseManager::slideOffLeft(float distance) {
    return eng::Sequence::create(eng::DelayTime::create(1),
                                 eng::EaseExponentialInOut::create(eng::MoveBy::create(0.3f, {-distance, 0})));
}
