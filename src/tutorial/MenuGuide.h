#pragma once

namespace eng {
class Node;
}

// The first-run guidance as the menu sees it: the points where the menu scene, the stage start pop-up
// and the weapon bars hand over to it. The menu calls shared(); until a guide is bound the default
// one treats every step as done, so the menu behaves as for a returning player.
class MenuGuide {
public:
    virtual ~MenuGuide() = default;

    virtual void loadData() {}                            // every menu build
    virtual void buyTuto(eng::Node* menuScene) {}         // the upgrade step, then the start step
    virtual bool getNowPlayingBuyWeapon() { return false; }
    virtual void endPlayingBuyWeapon() {}                 // the normal shuriken was upgraded
    virtual bool getNowPlayingGameStart() { return false; }
    virtual void endPlayingGameStart() {}                 // the start button was pressed
    virtual bool getIsStageSelectAndStart() { return true; }
    virtual void startStageSelectAndStart(eng::Node* target, int zOrder) {}
    virtual bool getNowSelectAndStart() { return false; }
    virtual void endStageSelectAndStart() {}              // the stage pop-up's start was pressed

    static MenuGuide* shared() { return bound() ? bound() : &none(); }
    static void bind(MenuGuide* guide) { bound() = guide; }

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
