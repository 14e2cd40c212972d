#pragma once

class Weapon;

// One throwable copy of a weapon in the current run.
struct UserWeapon {
    int type = 0;
    int level = 0;
    bool isShot = false;        // its turn in the throw schedule has come
    Weapon* weapon = nullptr;   // the live weapon once thrown (the node tree owns it); null before,
                                // or when the factory could not make it
};
