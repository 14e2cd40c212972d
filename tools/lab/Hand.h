#pragma once
#include <vector>

#include "FieldView.h"

// Where a decent player holds the bar, decided afresh each frame from what the field shows. Every
// weapon coming down is a catch to make (one that passes the bar is lost for the run): the bar plans
// the next few catches in the order they reach it, and meets each a little off-centre so that the
// bounce sends it at a brick the arrows have not already claimed. Between catches it keeps the
// arrows under bricks, never further from the next catch than the finger can come back in time.
class Hand {
public:
    struct Options {
        float fingerSpeed = 3000;   // design units a second
        float arrowSpeed = 300;     // how fast an arrow climbs
    };

    // A weapon's next crossing of the line where it meets the bar.
    struct Catch {
        float time = 0;             // seconds from now
        float x = 0;                // where the weapon's centre crosses
    };

    explicit Hand(Options options) : options_(options) {}

    // The bar's x to move towards now.
    float target(const FieldView& view) const;

    // Where and when the weapon comes down onto the bar's line, off the side walls; false when it is
    // going up, already below the line, or will meet a brick first.
    static bool crossing(const FieldView& view, const FieldView::Weapon& weapon, Catch& c);
    // Each brick's hit points less what the arrows on their way will take off it.
    static std::vector<double> unclaimed(const FieldView& view);

private:
    // The bar's centre that catches a weapon crossing at x and sends it at an unclaimed brick.
    float aimedCatch(const FieldView& view, const std::vector<double>& left, float x) const;
    // The x under the column whose first brick still standing for an arrow shot now is highest.
    bool arrowColumn(const FieldView& view, const std::vector<double>& left, float& x) const;

    Options options_;
};
