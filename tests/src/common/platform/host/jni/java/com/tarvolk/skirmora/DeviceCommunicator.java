package com.tarvolk.skirmora;

import com.tarvolk.hosttest.Recorder;

public final class DeviceCommunicator {
    public static void goUrlLink(String link) {
        Recorder.record("goUrlLink(" + link + ")");
        Recorder.maybeThrow("goUrlLink");
    }
}
