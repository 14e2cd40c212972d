#pragma once
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "run/field/scene/BaseManager.h"

// The run's shared effects, drawn into the target layer: the spark of a sticking knife, the shake of
// the field, the zoom between stages, a brick's smoke and flying fragments.
class EffectManager : public BaseManager {
public:
    static constexpr int kQuakeActionTag = 987;
    static constexpr int kEffectZOrder = 12;

    void initManager() override {}
    void endManager() override {}
    void gameReady() override;
    // A shake stopped with the field's actions at the end of play would leave the field's picture
    // off its place: it is put back.
    void gameOver() override;

    void stickKnifeEffect(int weaponType, eng::Vec2 position, float rotation);
    // Shakes the target's picture for `duration` s (its draw offset: bodies and nodes stay put, so the
    // shake pushes nothing); a shake running is replaced only by a stronger one.
    void quakeEffect(float duration, float strength);
    void zoomEffect(float duration);
    // Smoke and 3 to 5 fragments of the brick's picture, thrown off and gone after 3 s.
    void brokenBoxEffect(int brickType, int skinType, eng::Vec2 position);
    // Throws `node` away: a jump and a fall, a spin, a fade and a growth or shrink, all in about 1 s.
    void flagmentsAction(eng::Node* node);
    void unStickArrowEffect(eng::Node* node) { flagmentsAction(node); }

    // The weapons' effects. A picture of "texture/gamescene/" + `path` in the target; null without one.
    eng::Sprite* addEffectSprite(const std::string& path, eng::Vec2 position, int zOrder = kEffectZOrder);
    // Frames `prefix` + 0 .. `frameCnt` - 1 + ".png" played once at `position`, then removed.
    eng::Sprite* animationEffect(const std::string& prefix, int frameCnt, float delayPerFrame, eng::Vec2 position,
                                 int zOrder = kEffectZOrder);
    static std::vector<std::string> framePaths(const std::string& prefix, int frameCnt);

    int getQuakeLevel() const { return quakeLevel; }

private:
    // A picture at `position` in the target that plays `frames` once and removes itself.
    eng::Sprite* playOnce(const std::vector<std::string>& frames, float delayPerFrame, eng::Vec2 position, int zOrder);

    int quakeLevel = 0;
};
