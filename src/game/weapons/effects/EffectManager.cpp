/*
 * Puts the quake level at 0 when a run gets ready; the effect calls accept their arguments and
 * change nothing.
 */
#include "game/weapons/effects/EffectManager.h"

void EffectManager::gameReady() { quakeLevel = 0; }

void EffectManager::stickKnifeEffect(int weaponType, eng::Vec2 position, float rotation) {
    (void)weaponType;
    (void)position;
    (void)rotation;
}

// quakeLevel is not touched here, so getQuakeLevel keeps answering the 0 set by gameReady.
void EffectManager::quakeEffect(float duration, float strength) {
    (void)duration;
    (void)strength;
}

void EffectManager::zoomEffect(float duration) { (void)duration; }

void EffectManager::brokenBoxEffect(int brickType, int skinType, eng::Vec2 position) {
    (void)brickType;
    (void)skinType;
    (void)position;
}

void EffectManager::flagmentsAction(eng::Node* node) { (void)node; }

void EffectManager::unStickArrowEffect(eng::Node* node) { (void)node; }
