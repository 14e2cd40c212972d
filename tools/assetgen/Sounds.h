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

// File encoders; both return "" on success, else the error.
std::string writeWav(const std::string& path, const std::vector<float>& samples);
std::string writeMp3Loop(const std::string& path, const std::vector<float>& samples);

}  // namespace gen
