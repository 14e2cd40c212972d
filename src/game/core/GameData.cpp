#include "game/core/GameData.h"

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
    startStageNum = stageNum;
    newRecordCnt = 0;
    return true;
}
