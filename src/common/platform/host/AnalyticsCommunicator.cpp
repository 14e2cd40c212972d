/*
 * Passes analytics reports on to the host's /AnalyticsCommunicator class through Communicator,
 * with no result coming back.
 */
#include "common/platform/host/AnalyticsCommunicator.h"

#include "common/platform/host/Communicator.h"

void AnalyticsCommunicator::callAnalytics(const std::string& screen) {
    Communicator::callAndroidStaticFunc("/AnalyticsCommunicator", "callAnalytics", "(Ljava/lang/String;)V",
                                        {screen});
}

void AnalyticsCommunicator::callAnalyticsEvent(const std::string& category, const std::string& action,
                                               const std::string& label) {
    // The signature names three strings and a void return; it must match the argument list in
    // number and order, or the Java method can't be matched.
    Communicator::callAndroidStaticFunc("/AnalyticsCommunicator", "callAnalyticsEvent",
                                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                        {category, action, label});
}
