/*
 * Reads the time from one replaceable function, and from the system's clock while that function is
 * empty.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace eng {

namespace {
// Built on first use, so it is ready even for calls made during static initialization.
std::function<long long()>& source() {
    static std::function<long long()> pinned;
    return pinned;
}
}  // namespace

long long WallClock::systemEpochSeconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

long long WallClock::nowEpochSeconds() { return source() ? source()() : systemEpochSeconds(); }

void WallClock::setSource(std::function<long long()> s) { source() = std::move(s); }

}  // namespace eng
