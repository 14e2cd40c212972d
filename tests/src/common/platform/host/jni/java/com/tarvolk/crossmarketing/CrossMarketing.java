package com.tarvolk.crossmarketing;

import com.tarvolk.hosttest.Recorder;

public final class CrossMarketing {
    public static String getCountryCode() {
        Recorder.record("CrossMarketing.getCountryCode()");
        return Recorder.answerOf("CrossMarketing.getCountryCode");
    }

    public static String getDeviceUniqueID() {
        Recorder.record("getDeviceUniqueID()");
        return Recorder.answerOf("getDeviceUniqueID");
    }

    public static String getReferrerData() {
        Recorder.record("getReferrerData()");
        return Recorder.answerOf("getReferrerData");
    }
}
