#pragma once
#include <functional>

namespace eng {
class Node;
}

// The first-run guidance as the menu sees it: the steps the menu scene, the stage start pop-up and the
// weapon bars start and end. A start draws its overlay on `target` at `zOrder` and keeps `ended`,
// which runs when the step ends. The menu calls shared(); until a guide is bound the default one
// treats every step as done, so the menu behaves as for a returning player.
class MenuGuide {
public:
    using Callback = std::function<void()>;
    virtual ~MenuGuide() = default;

    virtual void loadData() {}      // every menu build
    // Upgrade the normal shuriken.
    virtual bool getIsPlayingBuyWeapon() { return true; }
    virtual bool getNowPlayingBuyWeapon() { return false; }
    virtual void startPlayingBuyWeapon(eng::Node* target, int zOrder, Callback ended) {}
    virtual void endPlayingBuyWeapon() {}
    // Press start.
    virtual bool getIsPlayingGameStart() { return true; }
    virtual bool getNowPlayingGameStart() { return false; }
    virtual void startPlayingGameStart(eng::Node* target, int zOrder, Callback ended) {}
    virtual void endPlayingGameStart() {}
    // Pick a stage and start.
    virtual bool getIsStageSelectAndStart() { return true; }
    virtual bool getNowSelectAndStart() { return false; }
    virtual void startStageSelectAndStart(eng::Node* target, int zOrder, Callback ended) {}
    virtual void endStageSelectAndStart() {}

    static MenuGuide* shared() { return bound() ? bound() : &none(); }
    static void bind(MenuGuide* guide) { bound() = guide; }   // null unbinds

private:
    static MenuGuide*& bound() {
        static MenuGuide* guide = nullptr;
        return guide;
    }
    static MenuGuide& none() {
        static MenuGuide guide;
        return guide;
    }
};
