#include "common/platform/SoundManager.h"

#include <deque>

#include "engine/audio/Audio.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "content/userdata/UserDataDirector.h"

namespace {

// When the effects of the current window started, on the director's uptime, which runs on while the
// director is paused: the pause screen's clicks must not find the slots held by a stopped clock.
std::deque<double> effectStarts;
std::string musicName;          // the last music started
long long effectsPlayed = 0;

SystemUserDataManager* systemData() {
    UserDataDirector* director = UserDataDirector::getInstance();
    return director ? director->getSystemDataMng() : nullptr;
}

}  // namespace

bool SoundManager::isBgmMuted() {
    SystemUserDataManager* data = systemData();
    return data && data->getIsBgmMute();
}

bool SoundManager::isSfxMuted() {
    SystemUserDataManager* data = systemData();
    return data && data->getIsSfxMute() != 0;
}

void SoundManager::playBgm(const std::string& name, bool loop) {
    if (isBgmMuted()) return;
    eng::Audio::shared().playMusic(name, loop);
    musicName = name;
}

bool SoundManager::isPlayBgm() { return eng::Audio::shared().isMusicPlaying(); }

void SoundManager::stopBgm() {
    if (isPlayBgm()) eng::Audio::shared().stopMusic();
}

void SoundManager::effectSound(const std::string& name, bool loop) {
    if (name == kSentinel) {
        effectStarts.clear();
        return;
    }
    const double now = eng::Director::shared().uptime();
    while (!effectStarts.empty() && now - effectStarts.front() >= kThrottleWindow) effectStarts.pop_front();
    if (effectStarts.size() >= kMaxEffectsInWindow || isSfxMuted()) return;
    eng::Audio::shared().playEffect(name, loop, 1.0f, 0.0f, 1.0f);
    ++effectsPlayed;
    effectStarts.push_back(now);
}

void SoundManager::registerDumpSection() {
    eng::StateDump::registerSection("sound", [](eng::StateDump::Writer& w) {
        w.StartObject();
        w.Key("music");
        if (isPlayBgm()) w.String(musicName.c_str());
        else w.Null();
        w.Key("effectsPlayed");
        w.Int64(effectsPlayed);
        w.EndObject();
        return true;
    });
}
