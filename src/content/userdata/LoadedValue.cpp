/*
 * Checks numbers read from the database, passing good ones through and logging and replacing the
 * others.
 */
#include "content/userdata/LoadedValue.h"

#include <limits>

#include "engine/base/Log.h"
#include "content/userdata/UserData.h"

long long LoadedValue::inRange(const std::string& where, long long value, long long low, long long high,
                               long long fallback) {
    // Both bounds are allowed values.
    if (value >= low && value <= high) return value;
    eng::log(eng::LogLevel::Warning, "%s: %s holds %lld, which is out of range; using %lld",
             UserData::getInstance()->databasePath().c_str(), where.c_str(), value, fallback);
    return fallback;
}

// With the upper bound at the largest value only the low end can fail: -1 with low 1 gives 1.
long long LoadedValue::atLeast(const std::string& where, long long value, long long low) {
    return inRange(where, value, low, std::numeric_limits<long long>::max(), low);
}
