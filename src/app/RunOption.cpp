/*
 * Scans the arguments from index 1, past the program name, and removes each `--run` it accepts so
 * that the next reader never sees it. When the option is repeated, the last value wins; on an
 * error, options accepted earlier are already removed and stored.
 */
#include "app/RunOption.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool parseStage(const char* text, int& stage) {
    if (*text == '\0') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    if (value < RunOption::kMinStage || value > RunOption::kMaxStage) return false;
    stage = static_cast<int>(value);
    return true;
}

}  // namespace

bool RunOption::take(std::vector<const char*>& args, std::string& error) {
    for (size_t i = 1; i < args.size(); ++i) {
        const char* value = nullptr;
        size_t taken = 0;
        if (std::strcmp(args[i], "--run") == 0) {
            if (i + 1 >= args.size()) {
                error = "--run needs a stage number from 1 to 5001";
                return false;
            }
            value = args[i + 1];
            taken = 2;
        } else if (std::strncmp(args[i], "--run=", 6) == 0) {
            value = args[i] + 6;
            taken = 1;
        } else {
            continue;
        }
        int parsed = 0;
        if (!parseStage(value, parsed)) {
            error = "--run \"" + std::string(value) + "\": the stage must be a whole number from 1 to 5001";
            return false;
        }
        stage = parsed;
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i + taken));
        // The erase moved the next argument into slot i; stepping back lets ++i land on it.
        --i;
    }
    return true;
}
