/*
 * Plays music and effects through SDL_mixer and caches what it loads. A request looks its sound up
 * by path, and effects also by pitch; the first use reads the file and decodes it, or resamples
 * the copy at pitch 1. Each effect then takes a free channel, and channelIds_ notes which id plays
 * there so that it can be stopped later.
 */
#include "engine/audio/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

constexpr int kChannels = 32;

// An empty file is reported and treated like a missing one, so callers get either some bytes or
// nullopt.
std::optional<std::vector<uint8_t>> readSound(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    std::string full = files.fullPathForAsset(path), error;
    auto bytes = files.readBytes(full, &error);
    if (!bytes || bytes->empty())
        logOnce(LogLevel::Error, "sound:" + path, "missing sound \"" + path + "\" (" + full + ")" + (error.empty() ? "" : ": " + error));
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

void corrupt(const std::string& path) {
    logOnce(LogLevel::Error, "sound:" + path, "corrupt sound \"" + path + "\": " + Mix_GetError());
}

}  // namespace

// Output frame i reads the source at i × pitch. Four frames at pitch 1.5 give two, read at 0 and
// 1.5, the second halfway between frames 1 and 2. At pitch 0.5 they give eight, and the last, at
// 3.5, repeats frame 3 because both neighbours are held to the final frame. No frames, no channels
// or a pitch of 0 or less give an empty result.
std::vector<int16_t> resampleForPitch(const int16_t* samples, size_t frames, int channels, float pitch) {
    std::vector<int16_t> out;
    if (frames == 0 || channels <= 0 || pitch <= 0) return out;
    size_t outFrames = std::max<size_t>(1, size_t(double(frames) / pitch));
    out.resize(outFrames * size_t(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        double at = double(i) * pitch;
        size_t a = std::min(frames - 1, size_t(at));
        size_t b = std::min(frames - 1, a + 1);
        double f = at - double(a);
        for (int c = 0; c < channels; ++c) {
            double v = samples[a * channels + c] * (1 - f) + samples[b * channels + c] * f;
            out[i * channels + c] = int16_t(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    int frequency = 0;
    // The device may differ from what was asked for; chunk() needs the actual format and channel
    // count to resample.
    Mix_QuerySpec(&frequency, &audio->format_, &audio->channels_);
    // Sized by the number of channels really allocated. 0 marks a channel not yet used, as effect
    // ids start at 1.
    audio->channelIds_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

MixerAudio::~MixerAudio() {
    // Playback stops before its data is freed, and the data is freed before the mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_)
        if (m.music) Mix_FreeMusic(m.music);
    for (auto& [key, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::music(const std::string& path) {
    if (auto it = music_.find(path); it != music_.end()) return it->second.music;
    Music& m = music_[path];                    // a failure is remembered too: logged once, not retried
    auto bytes = readSound(path);
    if (!bytes) return nullptr;
    // The bytes move into the map entry before loading, because the decoder goes on reading from
    // that memory during playback.
    m.bytes = std::move(*bytes);
    m.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m.bytes.data(), int(m.bytes.size())), 1);
    if (!m.music) corrupt(path);
    return m.music;
}

// Pitch 100 is decoded from the file; any other pitch is resampled from that copy, fetched by
// calling this method again. Null means the sound cannot be loaded.
Mix_Chunk* MixerAudio::chunk(const std::string& path, int pitchHundredths) {
    auto key = std::make_pair(path, pitchHundredths);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    // The null entry made here remembers a failure. The reference survives the nested call's
    // insertion, since std::map does not move its elements.
    Mix_Chunk*& result = chunks_[key];
    if (pitchHundredths == 100) {
        auto bytes = readSound(path);
        if (!bytes) return nullptr;
        // Decoded in full here, so the file's bytes may go when the block ends.
        result = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
        if (!result) corrupt(path);
        return result;
    }
    Mix_Chunk* original = chunk(path, 100);
    if (!original) return nullptr;
    if (format_ != AUDIO_S16SYS) {
        logOnce(LogLevel::Warning, "pitch-format", "effects play at pitch 1: the device's sample format is not 16-bit");
        chunks_.erase(key);             // not cached under this pitch: it would be freed twice
        return original;
    }
    // One frame is a 16-bit sample for every channel: 176400 bytes in stereo are 44100 frames.
    size_t frames = original->alen / (sizeof(int16_t) * size_t(channels_));
    auto samples = resampleForPitch(reinterpret_cast<const int16_t*>(original->abuf), frames, channels_,
                                    float(pitchHundredths) / 100);
    // Both blocks come from SDL_malloc because Mix_FreeChunk releases them with SDL's own free.
    auto* pitched = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(samples.size() * sizeof(int16_t)));
    if (!pitched || !buffer) {
        SDL_free(pitched);
        SDL_free(buffer);
        // Dropping the entry lets a later call try again and keeps the original from being cached
        // twice.
        chunks_.erase(key);
        return original;
    }
    std::memcpy(buffer, samples.data(), samples.size() * sizeof(int16_t));
    pitched->allocated = 1;             // Mix_FreeChunk frees the buffer too
    pitched->abuf = buffer;
    pitched->alen = Uint32(samples.size() * sizeof(int16_t));
    pitched->volume = MIX_MAX_VOLUME;
    return result = pitched;
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    // For music the count is the number of plays, so 1 plays it once; for channels below it is the
    // number of repeats, so 0 does.
    if (m && Mix_PlayMusic(m, loop ? -1 : 1) != 0) logOnce(LogLevel::Error, "play:" + path, "cannot play \"" + path + "\": " + Mix_GetError());
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }

bool MixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void MixerAudio::playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Rounding to hundredths, within 25 … 400, limits how many copies a sound can have: 1.0594
    // becomes 106.
    int hundredths = int(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
    Mix_Chunk* c = chunk(path, hundredths);
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || size_t(channel) >= channelIds_.size()) return;     // every channel busy: dropped
    channelIds_[size_t(channel)] = id;
    // A channel keeps the volume of its last effect, so it is set for every play.
    Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan 0 gives 255 on
    // both.
    Uint8 left = Uint8(std::lround(255 * std::min(1.0f, 1 - pan)));
    Uint8 right = Uint8(std::lround(255 * std::min(1.0f, 1 + pan)));
    Mix_SetPanning(channel, left, right);
}

// Ids stay in channelIds_ after an effect ends, so the channel must also still be playing.
void MixerAudio::stopEffect(int id) {
    for (size_t ch = 0; ch < channelIds_.size(); ++ch)
        if (channelIds_[ch] == id && Mix_Playing(int(ch))) Mix_HaltChannel(int(ch));
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

}  // namespace eng
