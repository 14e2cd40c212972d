/*
 * Entry points for reporting a screen or a categorised event to the host's analytics.
 */
#pragma once
#include <string>

class AnalyticsCommunicator {
public:
    static void callAnalytics(const std::string& screen);   // "MAINSCENE", "PLAYING"
    static void callAnalyticsEvent(const std::string& category, const std::string& action,
                                   const std::string& label);
};
