#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// SDL2_mixer on the default sound device. Effects are decoded once and kept; a pitch other than 1
// plays a resampled copy (kept too, per pitch in hundredths), so it changes speed with the pitch as a
// tape would. Music files stay loaded once played.
class MixerAudio : public AudioBackend {
public:
    static std::unique_ptr<MixerAudio> open(std::string& error);   // null with the reason
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override { music(path); }
    void preloadEffect(const std::string& path) override { chunk(path, 100); }

private:
    MixerAudio() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path, int pitchHundredths);

    struct Music {
        std::vector<uint8_t> bytes;     // the decoder reads from here while the music lives
        Mix_Music* music = nullptr;
    };
    std::map<std::string, Music> music_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;
    std::vector<int> channelIds_;       // effect id playing on each channel
    int channels_ = 2;
    uint16_t format_ = 0;
};

// Interleaved 16-bit frames played `pitch` times as fast: linear interpolation between neighbours.
std::vector<int16_t> resampleForPitch(const int16_t* samples, size_t frames, int channels, float pitch);

}  // namespace eng
