#include "platform/SoundManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "userdata/UserDataDirector.h"

namespace {

// Effects started within the last window of the running scene. Every sentinel starts a new
// generation: releases still pending from before it must not lower the fresh count, or more than four
// effects could start in one window.
int effectCnt = 0;
unsigned effectGeneration = 0;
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
        effectCnt = 0;
        ++effectGeneration;
        return;
    }
    if (effectCnt >= kMaxEffectsInWindow || isSfxMuted()) return;
    eng::Audio::shared().playEffect(name, loop, 1.0f, 0.0f, 1.0f);
    ++effectsPlayed;

    // The release rides on the running scene, so it is lost if that scene goes; the next scene's
    // sentinel makes up for it. Without a scene no frame runs, so nothing is counted.
    eng::Scene* scene = eng::Director::shared().runningScene();
    if (!scene) return;
    ++effectCnt;
    scene->runAction(eng::Sequence::create(eng::DelayTime::create(kThrottleWindow),
                                           eng::CallFunc::create([generation = effectGeneration] {
                                               if (generation == effectGeneration) --effectCnt;
                                           })));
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
