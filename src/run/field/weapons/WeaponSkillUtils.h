#pragma once
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class Brick;
class Weapon;

// The effects that a knife and a shuriken share, written once: the fire blast and the lightning
// strike, and the choice of other bricks to strike.
class WeaponSkillUtils {
public:
    // A circle attack of `diameter` (none for 0) around the weapon with its damage, and the fire
    // picture at `scale`.
    static void fireEffect(Weapon* weapon, float diameter, float scale);

    // A bolt from `origin` to `target`, drawn after `delay` s; 0.2 s later the target's place as the
    // strike began takes the weapon's damage of that moment. A target that died or left the field by
    // then is not struck.
    struct ThunderLook {
        eng::Color3B boltColor;
        const char* folder;     // the strike's frames, under "texture/gamescene/"
    };
    static void thunderEffect(Weapon* weapon, eng::Vec2 origin, Brick* target, float delay, const ThunderLook& look);

    // Up to `count` different living bricks in play other than `except`, in the order drawn.
    static std::vector<Brick*> pickOtherBricks(const Brick* except, int count);

    // A brick held across frames is still worth using: alive and still on the field.
    static bool isBrickAlive(Brick* brick);
};
