/*
 * Keeps one process-wide AppInfo with the defaults until install overwrites it in place, which
 * references from current then show.
 */
#include "engine/platform/AppInfo.h"

#include <utility>

namespace eng {

namespace {
AppInfo& installed() {
    static AppInfo info;
    return info;
}
}  // namespace

const AppInfo& AppInfo::current() { return installed(); }

void AppInfo::install(AppInfo info) { installed() = std::move(info); }

}  // namespace eng
