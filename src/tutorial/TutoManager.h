#pragma once
#include "game/core/SingleTon.h"

// The guidance of a new player. Until the guided first run is built, its hooks leave every run
// unguided: firstGameTuto starts nothing and updateTuto has nothing to do.
class TutoManager : public SingleTon<TutoManager> {
public:
    virtual bool getIsFirstGame() const { return isFirstGame; }
    virtual void setIsFirstGame(bool value) { isFirstGame = value; }
    virtual bool getNowFirstGame() const { return nowFirstGame; }
    virtual void setNowFirstGame(bool value) { nowFirstGame = value; }

    // The game scene asks when it is built; true when the guided run started (arrows and bar
    // control are then blocked by the caller).
    bool firstGameTuto() { return false; }
    void updateTuto(float dt) { (void)dt; }

private:
    friend class SingleTon<TutoManager>;
    TutoManager() = default;

    bool isFirstGame = false;
    bool nowFirstGame = false;
};
