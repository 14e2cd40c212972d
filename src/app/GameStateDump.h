#pragma once
#include <string>

// The run record and the player's data as one JSON object, for the automation's `dump`.
std::string gameStateJson();
