#pragma once
#include "engine/base/Signal.h"

class Brick;

// What the field tells whoever listens above it (the top bar, the banners, the end screens, the
// guidance), so that it names none of them. Each is announced synchronously, at the moment it happens;
// a cleared stage announces newSavePoint, newRecord, stageAdvanced, then bossStage, in that order.
struct RunEvents {
    eng::Signal<int> newSavePoint;    // the stage just cleared: past the player's best and a tenth one
    eng::Signal<int> newRecord;       // the stage just cleared, past the player's best
    eng::Signal<int> stageAdvanced;   // the new stage number
    eng::Signal<int> bossStage;       // the new stage, which is a boss stage
    eng::Signal<Brick&> brickDied;    // after its death effects, before it leaves the run's list
    eng::Signal<float> timeLeft;      // every frame of play: the clock as the interface shows it
    eng::Signal<bool> runEnded;       // the run is over: true when cleared, false at game over
};
