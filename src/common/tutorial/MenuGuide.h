#pragma once
#include <functional>

namespace eng {
class Node;
}

// The first-run guidance as the menu sees it: the steps the menu scene, the stage start pop-up and the
// weapon bars start and end. A start draws its overlay on `target` at `zOrder` and keeps `ended`,
// which runs when the step ends. shared() is TutoManager unless a test binds a guide of its own.
class MenuGuide {
public:
    using Callback = std::function<void()>;
    // The node every overlay is drawn under; it takes no touches, so the menu does not count it as a
    // screen of its own.
    static constexpr const char* kOverlayName = "TutoOverlay";

    virtual ~MenuGuide() = default;

    virtual void loadData() = 0;      // every menu build
    // Upgrade the normal shuriken.
    virtual bool getIsPlayingBuyWeapon() = 0;
    virtual bool getNowPlayingBuyWeapon() = 0;
    virtual void startPlayingBuyWeapon(eng::Node* target, int zOrder, Callback ended) = 0;
    virtual void endPlayingBuyWeapon() = 0;
    // Press start.
    virtual bool getIsPlayingGameStart() = 0;
    virtual bool getNowPlayingGameStart() = 0;
    virtual void startPlayingGameStart(eng::Node* target, int zOrder, Callback ended) = 0;
    virtual void endPlayingGameStart() = 0;
    // Pick a stage and start.
    virtual bool getIsStageSelectAndStart() = 0;
    virtual bool getNowSelectAndStart() = 0;
    virtual void startStageSelectAndStart(eng::Node* target, int zOrder, Callback ended) = 0;
    virtual void endStageSelectAndStart() = 0;

    // Every menu step done and none on screen.
    bool menuStepsDone() {
        return getIsPlayingBuyWeapon() && getIsPlayingGameStart() && getIsStageSelectAndStart() &&
               !getNowPlayingBuyWeapon() && !getNowPlayingGameStart() && !getNowSelectAndStart();
    }

    static MenuGuide* shared();
    static void bind(MenuGuide* guide) { bound() = guide; }   // null goes back to TutoManager

private:
    static MenuGuide*& bound() {
        static MenuGuide* guide = nullptr;
        return guide;
    }
};
