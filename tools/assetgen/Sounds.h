#pragma once
#include <string>
#include <vector>

// Synthesised sounds: short effects for each game event and the two music loops.
namespace gen {

enum SoundEffect {
    kClick, kBuy, kUpgrade, kReset, kNewWeapon, kTickTock, kTimeOut,
    kAd, kBossDead, kBrokenBox, kBuffShield, kHit, kKnifeBuff, kKnifeJesus, kKnifeLazer, kKnifeNuclear,
    kKnifeShot, kKnifeWave, kResult, kShurikenBig, kShurikenBudda, kShurikenGun, kWeaponElectronic,
    kWeaponExplosion,
};
std::vector<float> synthEffect(int effect);

enum Music { kMenuMusic, kBattleMusic };
// Exactly periodic: the last sample runs on into the first, so the loop has no seam.
std::vector<float> synthMusic(int music);

// Encoders: a mono 16-bit PCM WAV file, and an MP3 whose Info tag lets gapless decoders play exactly
// the samples given (`error` is set and "" returned when LAME fails).
std::string wavBytes(const std::vector<float>& samples);
std::string mp3LoopBytes(const std::vector<float>& samples, std::string& error);

}  // namespace gen
