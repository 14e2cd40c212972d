#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/AutoreleasePool.h"
#include "engine/input/Controls.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng {

Director& Director::shared() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    pending_ = scene;
    pendingTransition_ = {};
}

void Director::replaceSceneCrossFade(Scene* scene, float duration) {
    if (!scene) return;
    pending_ = scene;
    pendingTransition_ = {Transition::CrossFade, std::max(0.0f, duration), 0};
}

void Director::replaceSceneSlideInRight(Scene* scene, float duration) {
    if (!scene) return;
    pending_ = scene;
    pendingTransition_ = {Transition::SlideInRight, std::max(0.0f, duration), 0};
}

void Director::startPending() {
    if (!pending_) return;
    if (transition_.kind != Transition::None) finishTransition();
    RefPtr<Scene> next = std::move(pending_);
    pending_.reset();
    Transition transition = pendingTransition_;
    pendingTransition_ = {};

    if (!running_ || transition.kind == Transition::None || transition.duration <= 0) {
        RefPtr<Scene> old = std::move(running_);
        running_ = next;
        if (old) {
            old->onExit();
            old->cleanup();
            sceneEnded_ = true;
        }
        running_->onEnter();
        return;
    }
    outgoing_ = std::move(running_);
    running_ = next;
    transition_ = transition;
    touches_.setEnabled(false);
    running_->onEnter();
}

void Director::finishTransition() {
    transition_ = {};
    if (outgoing_) {
        RefPtr<Scene> old = std::move(outgoing_);
        outgoing_.reset();
        old->onExit();
        old->cleanup();
        sceneEnded_ = true;
    }
    touches_.setEnabled(true);
}

void Director::mainLoop(float dt) {
    if (!loopRunning_) return;
    for (auto& hook : frameStartHooks_) hook();
    startPending();
    scheduler_.markFrameStart();
    actions_.markFrameStart();
    lastDt_ = dt;
    uptime_ += dt;

    // Keys come after the touches; the taps a key makes (Enter on a focused button) are dispatched
    // in the same frame, so a key press and a mouse click take effect alike.
    Scene* target = transition_.kind == Transition::None ? running_.get() : nullptr;
    touches_.dispatchQueued(target);
    Controls::shared().dispatchQueued();
    touches_.dispatchQueued(target);
    if (!paused_) {
        scheduler_.update(dt);
        actions_.update(dt);
        if (transition_.kind != Transition::None) {
            transition_.elapsed += dt;
            if (transition_.elapsed >= transition_.duration) finishTransition();
        } else if (running_) {
            running_->stepPhysics(dt);
        }
        totalTime_ += dt;
    }
    if (drawHook_) drawHook_();
    AutoreleasePool::shared().drain();
    // Once a scene is gone, and with it every bare pointer of the frame, the pictures beyond the
    // cache's reserve go, and the allocator hands the pages freed back to the system: freed pictures
    // leave holes in its heap (it serves large blocks from there once one large block was freed) that
    // it would otherwise keep resident for good. Under a millisecond or two, once per scene.
    if (sceneEnded_) {
        sceneEnded_ = false;
        TextureCache::shared().removeUnusedBeyondReserve();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    ++frames_;
}

void Director::drawScene(Renderer& renderer) {
    Affine identity;
    renderer.setGlobalOpacity(1);
    if (transition_.kind == Transition::None || !outgoing_) {
        if (running_) running_->visit(renderer, identity);
        if (overlay_) overlay_(renderer);
        return;
    }
    float p = transition_.duration > 0 ? std::min(1.0f, transition_.elapsed / transition_.duration) : 1.0f;
    if (transition_.kind == Transition::CrossFade) {
        running_->visit(renderer, identity);
        renderer.setGlobalOpacity(1 - p);
        outgoing_->visit(renderer, identity);
        renderer.setGlobalOpacity(1);
    } else {
        outgoing_->visit(renderer, identity);
        float eased = std::sqrt(p);     // ease out: fast start, gentle arrival
        running_->visit(renderer, Affine::translation(kDesignSize.width * (1 - eased), 0));
    }
}

void Director::reset() {
    pending_.reset();
    transition_ = {};
    if (outgoing_) { outgoing_->onExit(); outgoing_->cleanup(); outgoing_.reset(); }
    if (running_) { running_->onExit(); running_->cleanup(); running_.reset(); }
    touches_.clear();
    Controls::shared().clear();
    touches_.setEnabled(true);
    paused_ = false;
    loopRunning_ = true;
    ended_ = false;
    sceneEnded_ = false;
    frames_ = 0;
    totalTime_ = 0;
    drawHook_ = nullptr;
    AutoreleasePool::shared().drain();
}

}  // namespace eng
