#include "engine/platform/CommitSeam.h"

#include <csignal>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/platform/AppInfo.h"

namespace eng {

void CommitSeam::passed() {
    // Read at the first commit, after the program has installed its identity.
    static const long long limit = [] {
        std::string name;
        for (char c : AppInfo::current().name) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* text = std::getenv((name + "_TEST_KILL_AFTER_COMMITS").c_str());
        return text ? std::atoll(text) : 0LL;
    }();
    static long long commits = 0;
    if (limit > 0 && ++commits >= limit) std::raise(SIGKILL);
}

}  // namespace eng
