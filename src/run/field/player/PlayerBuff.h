#pragma once

// The passives a run plays with, read once per run from the etc items (PlayerManager::dataInit).
struct PlayerBuff {
    int arrowLevel = 0;             // etc item 0: arrow damage and rate
    bool isTripleArrow = false;     // item 1: two more arrows from side muzzles
    bool isTallBar = false;         // item 2: a 900-wide bar
    bool isBigArrow = false;        // item 3: the middle arrow is a big one
    bool isThreeTimeBar = false;    // item 4: the seven-second shield
    bool isKnifePower = false;      // item 5: knives deal 1.3 times their damage
    bool isShurikenPower = false;   // item 6: shurikens deal 1.3 times their damage
};
