#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// One thing asked of the audio, as the recording back end keeps it.
struct AudioEvent {
    enum class Kind { PlayMusic, StopMusic, PlayEffect, StopEffect, StopAllEffects };
    Kind kind;
    std::string path;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    int id = 0;                         // of the effect played or stopped
};

// Where sounds go: SDL2_mixer on a sound device, or a recorder. Paths are asset paths.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
};

// The game's audio: one background music and any number of effects. Starts with the recording back
// end (headless runs and tests); a window switches to SDL2_mixer. A sound that cannot be loaded is
// logged once with its path and is silent.
class Audio {
public:
    static Audio& shared();

    bool useMixer(std::string& error);          // false, still recording, when no device opens
    void useRecorder();                         // a fresh, empty recording
    // Everything played and stopped since recording began; null while the mixer plays.
    const std::vector<AudioEvent>* recording() const;

    // The music's data stays loaded after it stops, so playing it again does not reload it.
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const;
    // pitch 1 = as recorded (2 = an octave up, played twice as fast); pan −1 left … 1 right;
    // gain 0 … 1. Returns the effect's id for stopEffect (ids start at 1 and are never reused).
    int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(int id);
    void stopAllEffects();
    void preloadMusic(const std::string& path);
    void preloadEffect(const std::string& path);

private:
    Audio();
    std::unique_ptr<AudioBackend> backend_;
    int nextId_ = 1;
};

}  // namespace eng
