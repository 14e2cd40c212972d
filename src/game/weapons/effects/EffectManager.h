#pragma once
#include "game/scene/BaseManager.h"

// The run's screen effects: quake, knife spark, stage zoom, a brick's break-up and its fragments.
class EffectManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;

    void stickKnifeEffect(int weaponType, eng::Vec2 position, float rotation);
    void quakeEffect(float duration, float strength);
    void zoomEffect(float duration);
    void brokenBoxEffect(int brickType, int skinType, eng::Vec2 position);
    void flagmentsAction(eng::Node* node);
    void unStickArrowEffect(eng::Node* node);

    int getQuakeLevel() const { return quakeLevel; }

private:
    int quakeLevel = 0;
};
