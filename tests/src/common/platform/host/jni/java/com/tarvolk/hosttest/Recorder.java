package com.tarvolk.hosttest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// What the host classes were called with, and what they answer: the test sets the answers and reads
// the calls through JNI of its own.
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    public static void record(String call) { calls.add(call); }

    // Every call recorded since the last take, one per line; then forgets them.
    public static String take() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    // A missing key answers null (a Java method that returns no string).
    public static void answer(String method, String value) { answers.put(method, value); }
    public static String answerOf(String method) { return answers.get(method); }
    public static boolean flagOf(String method) { return "true".equals(answers.get(method)); }

    // Throws when the test asked this method to.
    public static void maybeThrow(String method) {
        if ("throw".equals(answers.get(method + ".throw"))) throw new IllegalStateException(method + " refused");
    }
}
