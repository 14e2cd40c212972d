/*
 * Static requests without arguments or answers; no instance is needed.
 */
#pragma once
#include <string>

class SupersonicCommunicator {
public:
    static void loadSupersonic();
    static void loadAdmob();
};
