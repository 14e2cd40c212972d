/*
 * Sends game-services requests to the Java side through Communicator, and holds the achievement
 * lists in one shared instance. The requests are static and do not touch those lists.
 */
#include "common/platform/host/GSCommunicator.h"

#include "common/platform/GameSettings.h"
#include "common/platform/host/Communicator.h"

GSCommunicator* GSCommunicator::getInstance() {
    // Built at the first call; the language guarantees a single construction even when threads
    // race here.
    static GSCommunicator instance;
    return &instance;
}

void GSCommunicator::setAchievements(std::vector<AchievementPopupData> list, std::vector<std::string> ids) {
    achievementList = std::move(list);
    achievementIds = std::move(ids);
}

void GSCommunicator::reconnect() { Communicator::callAndroidStaticFunc("/GSCommunicator", "reconnect", "()V"); }

void GSCommunicator::openLeaderboard() {
    Communicator::callAndroidStaticFunc("/GSCommunicator", "openLeaderBoard", "(Ljava/lang/String;)V",
                                        {GameSettings::leaderboardId(0)});
}

void GSCommunicator::submitScore(int score, int board) {
    // Returns before the identifier is looked up, so leaderboardId sees only 0 or 1 from here.
    if (board != 0 && board != 1) return;
    Communicator::callAndroidStaticFunc("/GSCommunicator", "submitScore", "(Ljava/lang/String;I)V",
                                        {GameSettings::leaderboardId(board), score});
}
