#include "game/core/GameData.h"

#include <cstdint>

#include "engine/base/Random.h"

// stageNum must be set before this call, since it is copied as the start.
bool GameData::init() {
    startStageNum = stageNum;
    newRecordCnt = 0;
    return true;
}

int GameData::drawBgTheme() {
    // 4294967295 is redrawn so that the five themes split the remaining values evenly.
    uint32_t value;
    do value = eng::Random::shared().next();
    while (value == 4294967295u);
    // 4294967294 / 858993459 is 4, giving theme 5; the excluded value would divide to 5 and give
    // 6.
    return static_cast<int>(value / 858993459u) + 1;
}
