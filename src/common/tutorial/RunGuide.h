#pragma once
#include "engine/base/Signal.h"

namespace eng {
class Node;
}

// The first-run guidance as the run sees it: the game scene's hooks, the orders the guidance posts to
// the run it guides, and whether this run is the guided one (its first stages have layouts of their
// own). shared() is TutoManager.
//
// The guidance never calls the run: it posts `orders()`, which the game scene obeys while it is on
// screen, and the scene hands it what it needs to see (the stage count's news, a `Sight` each frame).
class RunGuide {
public:
    // What the guidance posts to the run it guides, in the order the steps need them.
    struct Orders {
        eng::Signal<bool> arrowBlock;       // no arrows while set
        eng::Signal<bool> controlBlock;     // the bar fixed while set
        eng::Signal<bool> tuto;             // the run calls updateTuto every frame while set
        eng::Signal<bool> stop;             // frozen: no clock, no updates, no physics
        eng::Signal<int> addWeapon;         // one more level-1 weapon of the type, thrown by the schedule
    };
    // What the guided run shows this frame.
    struct Sight {
        bool lastWeaponSticked = false;     // the run's last weapon is stuck in a brick
        bool knifeFalling = false;          // a weapon of kTutoKnifeType falls from a dead brick
    };
    // The guided run hands out these (a normal knife at stage 2, then four more, five normal shurikens).
    static constexpr int kTutoKnifeType = 11;
    static constexpr int kTutoShurikenType = 0;

    virtual ~RunGuide() = default;

    virtual Orders& orders() = 0;
    // When the game scene is built, its orders connected: registers the run (`target`, where captions
    // are drawn, which also names the run to leaveRun), listens to its stage count and, for a player
    // who has not had the guided run, starts it. updateTuto runs every frame of a guided run; leaveRun
    // when the run is abandoned and when the scene goes.
    virtual void firstGameTuto(eng::Node& target, eng::Signal<int>& stageAdvanced) = 0;
    virtual void updateTuto(eng::Node& target, const Sight& sight, float dt) = 0;
    virtual void leaveRun(eng::Node* target) = 0;
    virtual bool getNowFirstGame() const = 0;

    static RunGuide* shared();
};
