package com.tarvolk.skirmora;

import com.tarvolk.hosttest.Recorder;

public final class AnalyticsCommunicator {
    public static void callAnalytics(String screen) { Recorder.record("callAnalytics(" + screen + ")"); }

    public static void callAnalyticsEvent(String category, String action, String label) {
        Recorder.record("callAnalyticsEvent(" + category + "|" + action + "|" + label + ")");
    }
}
