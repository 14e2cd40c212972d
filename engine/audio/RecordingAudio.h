#pragma once
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {

// Plays nothing and keeps what was asked, in order. Music counts as playing from playMusic until
// stopMusic (there is no clock here). Paths are checked, so a missing sound is still reported.
class RecordingAudio : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override { check(path); }
    void preloadEffect(const std::string& path) override { check(path); }

    const std::vector<AudioEvent>& events() const { return events_; }

private:
    static void check(const std::string& path);
    std::vector<AudioEvent> events_;
    bool musicPlaying_ = false;
};

}  // namespace eng
