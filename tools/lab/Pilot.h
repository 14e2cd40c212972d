#pragma once
#include <string>

#include "Hand.h"
#include "engine/automation/Automation.h"
#include "engine/base/Geometry.h"

// The simulated player in a run: one finger on the field from the start of play, dragging the bar
// towards where the Hand wants it (catching every weapon it can, arrows under bricks), at most a
// finger's speed; or, for comparison, a bar left standing. At the end screen it takes the bonus with the larger
// multiple, then ends the program once the pay is saved. A guided first launch it plays from the menu:
// it presses what each step of the guidance asks for (the upgrade, the start, the pop-up's start), then
// the guided run. Only input goes into the game, so a replay of the run plays the same frames.
class Pilot : public eng::Automation {
public:
    // What became of the run's weapons, for the record.
    struct Tally {
        int thrown = 0;
        int lost = 0;                   // dropped below the bar
    };
    struct Options {
        bool takeBonus = true;
        float fingerSpeed = 3000;       // design units a second
        bool guided = false;            // the game starts at the menu with the guidance to play
        bool stillBar = false;          // the finger never touches the field
        Tally* tally = nullptr;         // filled in during play, when given
    };

    explicit Pilot(Options options) : options_(options), hand_({options.fingerSpeed}) {}

    Status beforeFrame(std::string& error) override;
    void afterFrame(float) override {}

private:
    void steer();
    void tallyLosses();
    Status atEndScreen();
    Status inMenu(std::string& error);

    Options options_;
    Hand hand_;
    long frames_ = 0;
    long endFrames_ = 0;            // frames since the run ended
    bool fingerDown_ = false;
    float fingerX_ = 0;
    eng::Vec2 lastBonusAt_{-1, -1};
    bool bonusPressed_ = false;
    long menuFrames_ = 0;           // frames in the menu before the run
    long lastPress_ = -1000;        // frame of the last press in the menu
};
