/*
 * Passes the game's sound requests to one replaceable back end, a recorder at first and a mixer
 * once a device opens. Effect ids are given out here, so they keep counting up across a change of
 * back end.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/sdl/MixerAudio.h"

namespace eng {

Audio& Audio::shared() {
    // Never destroyed: the sound device closes with the process, after everything else is done.
    static Audio* audio = new Audio();
    return *audio;
}

// Starting with a recorder means backend_ is never null, so calls need no check.
Audio::Audio() : backend_(std::make_unique<RecordingAudio>()) {}

bool Audio::useMixer(std::string& error) {
    auto mixer = MixerAudio::open(error);
    if (!mixer) return false;
    // Swapped only after the mixer has opened; a failure leaves the recorder and its events
    // untouched.
    backend_ = std::move(mixer);
    return true;
}

void Audio::useRecorder() { backend_ = std::make_unique<RecordingAudio>(); }

// The pointer is good only until useMixer() or useRecorder() replaces the back end.
const std::vector<AudioEvent>* Audio::recording() const {
    auto* recorder = dynamic_cast<const RecordingAudio*>(backend_.get());
    return recorder ? &recorder->events() : nullptr;
}

void Audio::playMusic(const std::string& path, bool loop) { backend_->playMusic(path, loop); }
void Audio::stopMusic() { backend_->stopMusic(); }
bool Audio::isMusicPlaying() const { return backend_->isMusicPlaying(); }

int Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    int id = nextId_++;
    // Pitch goes on unclamped; its range is the back end's affair.
    backend_->playEffect(id, path, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
    return id;
}

void Audio::stopEffect(int id) { backend_->stopEffect(id); }
void Audio::stopAllEffects() { backend_->stopAllEffects(); }
void Audio::preloadMusic(const std::string& path) { backend_->preloadMusic(path); }
void Audio::preloadEffect(const std::string& path) { backend_->preloadEffect(path); }

}  // namespace eng
