#pragma once

class GuidedRun;

// The first-run guidance as the run sees it: the game scene's three hooks, and whether this run is
// the guided one (its first stages have layouts of their own). shared() is TutoManager.
class RunGuide {
public:
    virtual ~RunGuide() = default;

    // When the game scene is built: registers the run and, for a player who has not had the guided
    // run, starts it. updateTuto runs every frame of a guided run; leaveRun when the run is abandoned
    // and when the scene goes.
    virtual void firstGameTuto(GuidedRun& run) = 0;
    virtual void updateTuto(GuidedRun& run, float dt) = 0;
    virtual void leaveRun(GuidedRun* run) = 0;
    virtual bool getNowFirstGame() const = 0;

    static RunGuide* shared();
};
