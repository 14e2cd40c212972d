#pragma once
#include <string>

class GSCommunicator {
public:
    static void reconnect();
    static void openLeaderboard();                  // leaderboard 0
    static void submitScore(int score, int board);  // boards 0 and 1; other boards send nothing
};
