#pragma once
#include <string>

class DeviceCommunicator {
public:
    static void goUrlLink(const std::string& link);
    static void goMarket();   // the game's store page, through goUrlLink
};
