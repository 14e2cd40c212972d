#pragma once

class Weapon;

// Builds the weapon of a type: the class registered for it, set up with the type and level.
class FactoryUtils {
public:
    // Autoreleased until added to a parent; nullptr for a type outside 0-23 or a weapon that fails to
    // set up.
    static Weapon* generateWeapon(int type, int level);
};
