#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// The one logger. Writes "[level] message" to stderr; messages below the threshold are dropped.
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setLogThreshold(LogLevel level);
// Called with every line that is written (level and message, without the "[level] " prefix), after it
// is written; a watcher such as a soak test counts the errors. Null removes it.
void setLogObserver(std::function<void(LogLevel, const std::string&)> observer);
// The newest error line written (without its prefix), or "" before the first: what a program that
// stops on a failure tells the person at the window.
const std::string& lastLoggedError();
// Logs the message only the first time this key is seen (a missing file is reported once).
void logOnce(LogLevel level, const std::string& key, const std::string& message);

}  // namespace eng
