/*
 * Formats each message once, then gives the same text to stderr, the remembered error and the
 * observer. Threshold, observer and last error are shared by the whole program.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace eng {

namespace {
LogLevel threshold = LogLevel::Info;
std::function<void(LogLevel, const std::string&)> observer;
std::string lastError;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void setLogThreshold(LogLevel level) { threshold = level; }

void setLogObserver(std::function<void(LogLevel, const std::string&)> watcher) { observer = std::move(watcher); }

const std::string& lastLoggedError() { return lastError; }

void log(LogLevel level, const char* format, ...) {
    if (level < threshold) return;
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Cuts a message to 2047 bytes plus the terminator.
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    fprintf(stderr, "[%s] %s\n", levelName(level), buffer);
    // Stored before the observer runs, so an observer can already read it.
    if (level == LogLevel::Error) lastError = buffer;
    if (observer) observer(level, buffer);
}

void logOnce(LogLevel level, const std::string& key, const std::string& message) {
    static std::set<std::string> seen;
    // The key is used up even when the threshold then drops the message.
    if (!seen.insert(key).second) return;
    // Passed as an argument so that a percent sign in the message is not read as a format.
    log(level, "%s", message.c_str());
}

}  // namespace eng
