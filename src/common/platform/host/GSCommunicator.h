#pragma once
#include <string>
#include <vector>

// One achievement as the game-services screen lists it.
struct AchievementPopupData {
    AchievementPopupData(std::string id, std::string title, std::string description)
        : id(std::move(id)), title(std::move(title)), description(std::move(description)) {}
    std::string id;
    std::string title;
    std::string description;
};

class GSCommunicator {
public:
    static GSCommunicator* getInstance();
    // The achievement list and its game-services identifiers, in the same order; only registered.
    void setAchievements(std::vector<AchievementPopupData> list, std::vector<std::string> ids);
    const std::vector<AchievementPopupData>& getAchievementList() const { return achievementList; }
    const std::vector<std::string>& getAchievementIds() const { return achievementIds; }

    static void reconnect();
    static void openLeaderboard();                  // leaderboard 0
    static void submitScore(int score, int board);  // boards 0 and 1; other boards send nothing

private:
    std::vector<AchievementPopupData> achievementList;
    std::vector<std::string> achievementIds;
};
