/*
 * Turns each play or stop request into an event in a list and tracks whether music would be
 * playing.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

// Tests only that the file exists, not that it can be decoded. The path is part of the log key, so
// each missing sound is reported once.
void RecordingAudio::check(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    std::string full = files.fullPathForAsset(path);
    if (!files.isFileExist(full)) logOnce(LogLevel::Error, "sound:" + path, "missing sound \"" + path + "\" (" + full + ")");
}

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    check(path);
    // Recorded even when the file is missing: the list shows what was asked.
    events_.push_back({AudioEvent::Kind::PlayMusic, path, loop});
    musicPlaying_ = true;
}

void RecordingAudio::stopMusic() {
    events_.push_back({AudioEvent::Kind::StopMusic, ""});
    musicPlaying_ = false;
}

void RecordingAudio::playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) {
    check(path);
    events_.push_back({AudioEvent::Kind::PlayEffect, path, loop, pitch, pan, gain, id});
}

// The path stays empty; the id links this event to its PlayEffect.
void RecordingAudio::stopEffect(int id) { events_.push_back({AudioEvent::Kind::StopEffect, "", false, 1, 0, 1, id}); }

void RecordingAudio::stopAllEffects() { events_.push_back({AudioEvent::Kind::StopAllEffects, ""}); }

}  // namespace eng
