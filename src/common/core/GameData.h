#pragma once
#include "content/SingleTon.h"

// The run record shared by the menu and the game scene: which stage is played and how the run went.
// It writes the "gameData" section of the automation's dump.
class GameData : public SingleTon<GameData> {
public:
    int stageNum = 0;           // current stage of the run; +1 at every stage change
    int startStageNum = 0;      // the stage the run started at
    int bgThemeNum = 0;         // background theme 1-5, drawn at launch and at every menu build
    int newRecordCnt = 0;       // stages of this run beyond the saved best; the end screens pay gems by it
    bool isShowSplash = false;  // the next menu scene shows the splash first

    // Start of a run: the run starts at the chosen stage with no new records.
    bool init();

    // A background theme, 1 to 5, from the shared random engine: drawn at launch and at every menu build.
    static int drawBgTheme();

private:
    friend class SingleTon<GameData>;
    GameData();
};
