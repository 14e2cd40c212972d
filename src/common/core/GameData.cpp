/*
 * Keeps the run's counters, reports them to the state dump and draws background themes. The dump
 * section reads the fields when it is written, so it shows their current values.
 */
#include "common/core/GameData.h"

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/platform/StateDump.h"

GameData::GameData() {
    eng::StateDump::registerSection("gameData", [this](eng::StateDump::Writer& w) {
        w.StartObject();
        w.Key("stageNum"); w.Int64(stageNum);
        w.Key("startStageNum"); w.Int64(startStageNum);
        w.Key("bgThemeNum"); w.Int64(bgThemeNum);
        w.Key("newRecordCnt"); w.Int64(newRecordCnt);
        w.Key("isShowSplash"); w.Bool(isShowSplash);
        w.EndObject();
        return true;
    });
}

bool GameData::init() {
    // The chosen stage must already be in stageNum when this runs.
    startStageNum = stageNum;
    newRecordCnt = 0;
    return true;
}

int GameData::drawBgTheme() {
    // 4294967295 is redrawn so that the five themes split the remaining values evenly.
    uint32_t value;
    do value = eng::Random::shared().next();
    while (value == 4294967295u);
    // 858993458 gives 0 + 1 = theme 1, 858993459 gives theme 2, and 4294967294 gives 4 + 1 = theme
    // 5. The redrawn value would have given 6.
    return static_cast<int>(value / 858993459u) + 1;
}
