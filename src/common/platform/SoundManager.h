#pragma once
#include <cstddef>
#include <string>

// The game's only way to play sound. Honours the player's music and effect mute settings and starts
// at most four effects within any 0.1 s of a scene. Names are asset paths such as "sound/click.wav".
class SoundManager {
public:
    // Not a sound: playing it resets the throttle. Every scene plays it first thing, so a new scene
    // starts with all four slots free.
    static constexpr const char* kSentinel = "pelvaro";
    static constexpr size_t kMaxEffectsInWindow = 4;
    static constexpr float kThrottleWindow = 0.1f;

    static void playBgm(const std::string& name, bool loop);   // nothing while music is muted
    static bool isPlayBgm();
    static void stopBgm();                                      // the music stays loaded
    static void effectSound(const std::string& name, bool loop = false);

    // The dump's "sound" section: {"music": the music playing or null, "effectsPlayed": effects
    // started since launch}, so outside checks can see the mute settings honoured.
    static void registerDumpSection();

private:
    static bool isBgmMuted();
    static bool isSfxMuted();
};
