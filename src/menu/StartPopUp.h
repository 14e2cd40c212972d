#pragma once
#include "common/widgets/BasePopUp.h"
#include "common/widgets/TapGuard.h"

class StageSelectBoard;
class StartPopUpProgress;

// The stage start pop-up ("STAGE"): the wheel of save points, the progress of the whole game and the
// start button, which starts a run at the selected stage. Every touch goes to the wheel; the pop-up
// itself swallows them, so nothing beneath reacts.
class StartPopUp : public BasePopUp {
public:
    static constexpr const char* kName = "StartPopUp";

    static StartPopUp* create();    // autoreleased

    bool typeInit() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    void generateStageSelectBoard();
    void generateBotBg();
    void generateProgress();
    void generateStartBtn();
    void onStartBtn();

    StageSelectBoard* getStageSelectBoard() const { return stageSelectBoard; }
    StartPopUpProgress* getProgress() const { return progress; }
    eng::MenuItemImage* getStartBtn() const { return startBtn; }
    const char* className() const override { return "StartPopUp"; }

protected:
    StartPopUp() = default;

private:
    TapGuard tapGuard;
    bool isStarting = false;        // a run is on its way; later taps do nothing
    // Children, owned by the node tree.
    StageSelectBoard* stageSelectBoard = nullptr;
    StartPopUpProgress* progress = nullptr;
    eng::Sprite* botBg = nullptr;
    eng::MenuItemImage* startBtn = nullptr;
};
