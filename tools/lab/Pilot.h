#pragma once
#include <string>

#include "engine/automation/Automation.h"
#include "engine/base/Geometry.h"

// The simulated player's hand in a run: one finger on the field from the start of play, moving the bar
// by a simple rule each frame (under the weapon coming down that reaches the bar first, a knife falling
// from its brick or any other, met off-centre so that it flies back at the lowest brick; else sweeping
// under the lowest brick), at most a finger's speed. At the end screen it takes the bonus with the larger
// multiple, then ends the program once the pay is saved. A guided first launch it plays from the menu:
// it presses what each step of the guidance asks for (the upgrade, the start, the pop-up's start), then
// the guided run. Only input goes into the game, so a replay of the run plays the same frames.
class Pilot : public eng::Automation {
public:
    struct Options {
        bool takeBonus = true;
        float fingerSpeed = 3000;       // design units a second
        bool guided = false;            // the game starts at the menu with the guidance to play
    };

    explicit Pilot(Options options) : options_(options) {}

    Status beforeFrame(std::string& error) override;
    void afterFrame(float dt) override { time_ += dt; }

private:
    void steer();
    Status atEndScreen();
    Status inMenu(std::string& error);

    Options options_;
    float time_ = 0;
    long frames_ = 0;
    long endFrames_ = 0;            // frames since the run ended
    bool fingerDown_ = false;
    float fingerX_ = 0;
    eng::Vec2 lastBonusAt_{-1, -1};
    bool bonusPressed_ = false;
    long menuFrames_ = 0;           // frames in the menu before the run
    long lastPress_ = -1000;        // frame of the last press in the menu
};
