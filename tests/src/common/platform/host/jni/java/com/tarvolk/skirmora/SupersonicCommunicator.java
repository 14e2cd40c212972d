package com.tarvolk.skirmora;

import com.tarvolk.hosttest.Recorder;

public final class SupersonicCommunicator {
    public static void loadSupersonic() { Recorder.record("loadSupersonic()"); }

    public static void loadInterstitialAd() { Recorder.record("loadInterstitialAd()"); }
}
