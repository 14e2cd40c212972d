#pragma once
#include <string>

// Guards a value loaded from the player database: one outside [low, high] (edited by hand, or -1
// from a failed read) is logged with where it came from and replaced by `fallback` in memory.
class LoadedValue {
public:
    static long long inRange(const std::string& where, long long value, long long low, long long high,
                             long long fallback);
    static long long atLeast(const std::string& where, long long value, long long low);   // falls back to low
};
