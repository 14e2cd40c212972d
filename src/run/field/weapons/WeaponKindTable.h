#pragma once
#include "engine/base/Geometry.h"
#include "common/core/BodyMasks.h"

// The numbers that make one weapon kind: flight, spin, body, tip sensor and sprite pivot. Weapon reads
// its kind's row at set-up; a kind's class adds only its effect.
struct WeaponKind {
    float movePower;            // flight speed, units per second
    float spinPower;            // sprite spin, degrees per second
    eng::Size bodySize;         // the body is a circle of radius height / 2
    // Tip sensor: a box (or a circle of radius height / 2) whose centre lies |sensorOrigin| out from
    // the weapon's centre along the sprite. Shurikens carry an inert one that never joins play.
    bool isSensorActive;
    bool isSensorCircle;
    eng::Size sensorSize;
    eng::Vec2 sensorOrigin;
    eng::Vec2 sprAnchor;        // the pivot the sprite spins about
    float stickMovePosMin;      // how deep a stuck knife is pushed into its brick
    float stickMovePosMax;
    BodyMasks flyingMasks;      // of the body whenever it is in play, not falling
};

class Weapon;

// One row per weapon kind: its class and its numbers, keyed by the type (the names, paths and balance
// are the content's, in WeaponRows).
class WeaponKindTable {
public:
    using Creator = Weapon* (*)(int type, int level);   // the kind's class's create()

    // The row of a weapon type 0-23; the normal shuriken's for any other value.
    static const WeaponKind& get(int type);
    // nullptr for a type outside 0-23.
    static Creator creator(int type);
};
