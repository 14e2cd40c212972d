#pragma once

// The game's scene changes, implemented by the app, so that the run and the menu never include each
// other. Callers do their own part first (stop the music, end the managers, resume the engine).
class SceneFlow {
public:
    virtual ~SceneFlow() = default;
    // Menu to run: a cross-fade of 0.3 s to a new game scene at GameData::stageNum.
    virtual void showGame() = 0;
    // Back to the menu: a new menu scene (no splash) slides in from the right over 0.3 s.
    virtual void showMenu() = 0;

    static SceneFlow* shared() { return bound(); }
    static void bind(SceneFlow* flow) { bound() = flow; }

private:
    static SceneFlow*& bound() {
        static SceneFlow* flow = nullptr;
        return flow;
    }
};
