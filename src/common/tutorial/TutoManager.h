#pragma once
#include <string>

#include "engine/base/Connection.h"
#include "engine/base/Geometry.h"
#include "content/SingleTon.h"
#include "common/tutorial/MenuGuide.h"
#include "common/tutorial/RunGuide.h"

// The guidance of a new player, once: in the menu, upgrade the normal shuriken, press start, pick a
// stage and start; then a guided first run whose captions at stages 2, 3 and 4 hand out knives,
// shurikens and the bar, until the arrows come at stage 4. The four "is" flags are kept in the
// settings store, written only when a step ends, so a step the game was closed on is offered again.
class TutoManager : public SingleTon<TutoManager>, public MenuGuide, public RunGuide {
public:
    // Z-orders the run's steps draw at.
    static constexpr int kFirstGameZOrder = 100000;
    static constexpr int kCaptionZOrder = 11111;
    static constexpr int kTutoKnifeStage = 2;     // the step to it hands out the first knife

    void init();        // at launch
    void loadData() override;
    void saveData();

    bool getIsPlayingBuyWeapon() override { return isPlayingBuyWeapon; }
    virtual void setIsPlayingBuyWeapon(bool value) { isPlayingBuyWeapon = value; }
    bool getNowPlayingBuyWeapon() override { return nowPlayingBuyWeapon; }
    virtual void setNowPlayingBuyWeapon(bool value) { nowPlayingBuyWeapon = value; }
    bool getIsPlayingGameStart() override { return isPlayingGameStart; }
    virtual void setIsPlayingGameStart(bool value) { isPlayingGameStart = value; }
    bool getNowPlayingGameStart() override { return nowPlayingGameStart; }
    virtual void setNowPlayingGameStart(bool value) { nowPlayingGameStart = value; }
    bool getIsStageSelectAndStart() override { return isStageSelectAndStart; }
    virtual void setIsStageSelectAndStart(bool value) { isStageSelectAndStart = value; }
    bool getNowSelectAndStart() override { return nowSelectAndStart; }
    virtual void setNowSelectAndStart(bool value) { nowSelectAndStart = value; }
    virtual bool getIsFirstGame() const { return isFirstGame; }
    virtual void setIsFirstGame(bool value) { isFirstGame = value; }
    virtual bool getNowShowBrickClear() const { return nowShowBrickClear; }
    virtual void setNowShowBrickClear(bool value) { nowShowBrickClear = value; }
    virtual bool getNowShowStickWeapon() const { return nowShowStickWeapon; }
    virtual void setNowShowStickWeapon(bool value) { nowShowStickWeapon = value; }
    virtual bool getNowShowReboundWeapon() const { return nowShowReboundWeapon; }
    virtual void setNowShowReboundWeapon(bool value) { nowShowReboundWeapon = value; }
    virtual bool getNowShowPlaySeconds() const { return nowShowPlaySeconds; }
    virtual void setNowShowPlaySeconds(bool value) { nowShowPlaySeconds = value; }
    bool getNowFirstGame() const override { return nowFirstGame; }
    virtual void setNowFirstGame(bool value) { nowFirstGame = value; }

    // The menu steps: a start does nothing once its flag is set; an end takes the overlay away, saves
    // the flags and runs the caller's callback.
    void startPlayingBuyWeapon(eng::Node* target, int zOrder, Callback ended) override;
    void endPlayingBuyWeapon() override;
    void startPlayingGameStart(eng::Node* target, int zOrder, Callback ended) override;
    void endPlayingGameStart() override;
    void startStageSelectAndStart(eng::Node* target, int zOrder, Callback ended) override;
    void endStageSelectAndStart() override;
    void startIsFirstGame(eng::Node* target, int zOrder, Callback ended);
    void endIsFirstGame();

    // The run's captions: each shows once per process and calls `faded` when it has faded. One that
    // was shown already calls `faded` at once, so a later guided run still gets what it hands out.
    void showBrickClear(eng::Node* target, int zOrder, Callback faded);
    void showStickWeapon(eng::Node* target, int zOrder, Callback faded);
    void showReboundWeapon(eng::Node* target, int zOrder, Callback faded);
    void showPlaySeconds(eng::Node* target, int zOrder, Callback faded);

    // The game scene's hooks. firstGameTuto registers the run, listens to its stage count and, for a
    // player who has not had the guided run, orders its arrows and bar blocked and starts it;
    // updateTuto runs every frame of a guided run. After leaveRun (the run abandoned, its scene gone)
    // nothing is ordered to that run. A guided run after an unfinished one starts with the bar free.
    Orders& orders() override { return runOrders; }
    void firstGameTuto(eng::Node& target, eng::Signal<int>& stageAdvanced) override;
    void updateTuto(eng::Node& target, const Sight& sight, float dt) override;
    void leaveRun(eng::Node* target) override;
    // The stage went up: at the step to stage 2 the guided run gets its first knife.
    void stageUp(int stage);

    // The caption on screen, or empty.
    const std::string& getCaptionText() const { return captionText; }

private:
    friend class SingleTon<TutoManager>;
    struct Caption;
    struct Overlay;
    TutoManager() = default;

    // Runs the end callback, cleared first: the callback may start the next step, which installs its own.
    void runEndCallback();
    void startStep(bool& isFlag, bool& nowFlag, const Overlay& overlay, eng::Node* target, int zOrder, Callback ended);
    void showCaption(bool& shown, const Caption& caption, eng::Node* target, int zOrder, Callback faded);
    // A step whose goal the stored progress already shows reached, or that the player cannot pay for,
    // counts as done: a lost settings file must not lock a player out of the menu.
    void skipStepsDoneOrUnaffordable();
    void freeze();
    void unfreeze();
    void registerDumpSection();

    eng::Size visibleSize;
    Callback endCallback;
    bool isPlayingBuyWeapon = false;
    bool nowPlayingBuyWeapon = false;
    bool isPlayingGameStart = false;
    bool nowPlayingGameStart = false;
    bool isStageSelectAndStart = false;
    bool nowSelectAndStart = false;
    bool isFirstGame = false;
    bool nowShowBrickClear = false;
    bool nowShowStickWeapon = false;
    bool nowShowReboundWeapon = false;
    bool nowShowPlaySeconds = false;
    bool nowFirstGame = false;

    Orders runOrders;
    eng::Node* run = nullptr;             // the guided run's scene node, registered by the scene
    eng::Connection stageUps;             // to that run's stage count
    // What this guided run has been through (captions shown or skipped), so each step comes once a run.
    bool runBrickClear = false, runStickWeapon = false, runReboundWeapon = false;
    float reboundWait = 0;                // play at stage 3 so far
    std::string captionText;
};
