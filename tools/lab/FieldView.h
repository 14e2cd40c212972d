#pragma once
#include <vector>

#include "engine/base/Geometry.h"

// What a player sees of a run's field in one frame, in design units: the bar, the weapons on their way
// (flying or falling from a brick), the bricks in play with their hit points, the arrows still flying
// up, the next wave's preview. The Hand decides from this alone, so it can be tried on a field written by hand.
struct FieldView {
    float width = 1242;             // the side walls stand at 0 and at the width
    float barX = 621;               // the bar's centre
    float barTop = 385;             // the upper edge weapons bounce off
    float barHalfWidth = 300;
    float arrowDamage = 1;          // what the next arrow from the bar takes off a brick

    struct Weapon {
        eng::Vec2 at, velocity;
        float radius = 40;
        bool throughBricks = false; // a falling knife, a ghost: nothing but the bar stops it
    };
    struct Brick {
        eng::Rect box;
        double hp = 1;
    };
    struct Arrow {
        eng::Vec2 at, velocity;
        float damage = 1;
    };
    std::vector<Weapon> weapons;    // in play and not stuck in a brick
    std::vector<Brick> bricks;      // in play, previews left out
    std::vector<Arrow> arrows;      // flying, not stuck
    std::vector<eng::Rect> nextBricks;  // the next wave, shown faintly above, where it will stand

    // The running game's field; false when no run is playing.
    static bool read(FieldView& view);
};
