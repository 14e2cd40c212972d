#pragma once
#include <string>

// What the end screen of the latest run paid and saved, for the dump's "endScreen" section (absent
// until an end screen has opened in this launch). Kept after the screen is gone.
class EndScreenReport {
public:
    struct Pay {
        long long shuriken = 0, knife = 0, gem = 0;
        bool saved = false;
    };

    static EndScreenReport& shared();
    // A new end screen: forgets the previous one's figures and registers the dump section.
    void begin(const char* screen, int startStage, int stage);

    std::string screen;             // "result" or "clear"
    int screensOpened = 0;          // end screens built in this launch
    int startStage = 0, stage = 0, newRecordCnt = 0;
    Pay reward;
    long long bestBefore = 0, bestAfter = 0;
    bool bestSaved = false;         // false also when the best did not change
    int selectStageNum = -1;        // the save point written for the stage select; -1 when not written
    bool submitted = false;         // the best went to the leaderboard
    bool firstClear = false;
    int shurikenMultiple = 0, knifeMultiple = 0;
    int bonusKind = -1;             // 0 shuriken, 1 knife; -1 while no bonus was taken
    Pay bonus;

private:
    EndScreenReport() = default;
    static void registerSection();
};
