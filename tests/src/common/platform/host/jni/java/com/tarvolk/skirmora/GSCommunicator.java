package com.tarvolk.skirmora;

import com.tarvolk.hosttest.Recorder;

public final class GSCommunicator {
    public static void reconnect() { Recorder.record("reconnect()"); }

    public static void openLeaderBoard(String id) { Recorder.record("openLeaderBoard(" + id + ")"); }

    public static void submitScore(String id, int score) { Recorder.record("submitScore(" + id + "|" + score + ")"); }
}
