#include "game/core/GameData.h"

bool GameData::init() {
    startStageNum = stageNum;
    newRecordCnt = 0;
    return true;
}
