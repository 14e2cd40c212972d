#pragma once
#include <functional>

namespace eng {

// The calendar time the game sees (day counters, daily rewards), in seconds since 1970. The system's
// clock unless the shell pins it: a recorded or replayed game reads its start time plus the game
// time, so a replay sees the same days and hours as the game it replays.
class WallClock {
public:
    static long long nowEpochSeconds();
    static long long systemEpochSeconds();
    static void setSource(std::function<long long()> source);   // null: the system's clock
};

}  // namespace eng
