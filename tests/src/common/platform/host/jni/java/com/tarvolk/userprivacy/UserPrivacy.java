package com.tarvolk.userprivacy;

import com.tarvolk.hosttest.Recorder;

public final class UserPrivacy {
    public static String getCountryCode() {
        Recorder.record("UserPrivacy.getCountryCode()");
        Recorder.maybeThrow("UserPrivacy.getCountryCode");
        return Recorder.answerOf("UserPrivacy.getCountryCode");
    }

    public static boolean isAdid() {
        Recorder.record("isAdid()");
        Recorder.maybeThrow("isAdid");
        return Recorder.flagOf("isAdid");
    }

    public static void getAdid() { Recorder.record("getAdid()"); }

    public static void openSettingView() { Recorder.record("openSettingView()"); }
}
