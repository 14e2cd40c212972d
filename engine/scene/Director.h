#pragma once
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace eng {

class Renderer;
class Scene;

// Runs one scene at a time and drives the frame:
// 1 queued input, 2 scheduler, 3 actions, 4 physics of the running scene, 5 drawing, 6 autorelease pool.
class Director {
public:
    static constexpr Size kDesignSize{1242, 2208};

    static Director& shared();

    Size visibleSize() const { return kDesignSize; }
    Vec2 visibleOrigin() const { return {0, 0}; }

    // Scene changes take effect at the start of the next frame, so a callback of the old scene can
    // finish safely. The old scene is released when the change completes; input is held meanwhile.
    // At the end of that frame the picture cache trims what no one uses to its reserve.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneCrossFade(Scene* scene, float duration);
    void replaceSceneSlideInRight(Scene* scene, float duration);
    Scene* runningScene() const { return running_.get(); }
    bool isTransitioning() const { return transition_.kind != Transition::None || pending_; }

    // Pausing stops every timer, update, action and physics step; input still flows.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Entering background: no frames at all until restarted.
    void stopMainLoop() { loopRunning_ = false; }
    void startMainLoop() { loopRunning_ = true; }
    bool isMainLoopRunning() const { return loopRunning_; }

    void mainLoop(float dt);                  // one frame (nothing while the loop is stopped)
    void drawScene(Renderer& renderer);       // the current frame, transitions included
    void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }
    // Drawn over the running scene, screenshots included (the keyboard's focus ring); not during a transition.
    void setOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }
    // Runs at the very start of every frame, paused or not (network polling and similar services).
    void addFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }

    uint64_t frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }   // game time since start, seconds
    double uptime() const { return uptime_; }         // time of every frame run, paused ones too
    float lastFrameTime() const { return lastDt_; }

    void end() { ended_ = true; }             // asks the application to quit
    bool hasEnded() const { return ended_; }
    void reset();                             // drops every scene and pending work, clocks to 0 (tests)

private:
    struct Transition {
        enum Kind { None, CrossFade, SlideInRight } kind = None;
        float duration = 0, elapsed = 0;
    };

    Director() = default;
    void startPending();
    void finishTransition();

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;

    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> pending_;
    Transition pendingTransition_;
    Transition transition_;

    std::function<void()> drawHook_;
    std::function<void(Renderer&)> overlay_;
    std::vector<std::function<void()>> frameStartHooks_;
    bool paused_ = false;
    bool loopRunning_ = true;
    bool ended_ = false;
    bool sceneEnded_ = false;                 // a scene was let go this frame
    uint64_t frames_ = 0;
    double totalTime_ = 0;
    double uptime_ = 0;
    float lastDt_ = 0;
};

}  // namespace eng
