#pragma once
#include "engine/base/Signal.h"

namespace eng {
class Node;
}

// A run as the first-run guidance sees it. The game scene registers itself with the guidance
// (RunGuide) while it is on screen; the guidance blocks and unblocks the bar through it, freezes the
// run under a caption, hands out weapons and listens to its stage count.
class GuidedRun {
public:
    virtual ~GuidedRun() = default;

    virtual eng::Node* getGuideTarget() = 0;          // where captions are drawn
    virtual void setArrowBlock(bool block) = 0;
    virtual void setControlBlock(bool block) = 0;
    virtual void setIsTuto(bool tuto) = 0;            // the run calls updateTuto every frame while set
    virtual void setIsStop(bool stop) = 0;            // frozen: no clock, no updates, no physics
    virtual void addTutoWeapon(int type) = 0;         // one more level-1 weapon, thrown by the schedule
    virtual bool isLastWeaponSticked() const = 0;     // the run's last weapon is stuck in a brick
    virtual bool isWeaponFalling(int type) const = 0; // a weapon of the type falls from a dead brick
    virtual eng::Signal<int>& stageAdvanced() = 0;    // announces each new stage number
};
