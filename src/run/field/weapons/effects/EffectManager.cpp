/*
 * Draws short-lived pictures into the target layer and shakes that layer through its draw offset.
 * Frame pictures go through playOnce, which ties their removal to the end of the animation, while
 * the zoom and the fragments are removed by a timer. The shake is the one effect with state:
 * quakeLevel holds its strength while it runs and is 0 otherwise, and the action tag finds the
 * running shake.
 */
#include "run/field/weapons/effects/EffectManager.h"

#include "content/tables/ResourceChannelUtil.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/DrawOffsetTo.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr const char* kFolder = "texture/gamescene/";
constexpr int kZoomZOrder = 30;
constexpr const char* kZoomName = "zoomEffect";

std::vector<std::string> frames(const std::string& prefix, int first, int last) {
    std::vector<std::string> paths;
    for (int i = first; i <= last; ++i) paths.push_back(kFolder + prefix + std::to_string(i) + ".png");
    return paths;
}

}  // namespace

void EffectManager::gameReady() { quakeLevel = 0; }

void EffectManager::gameOver() {
    // A shake that is still running is left alone, as its own last steps bring the offset and the
    // level back to 0.
    if (!target || target->getActionByTag(kQuakeActionTag)) return;
    target->setDrawOffset({0, 0});
    quakeLevel = 0;
}

eng::Sprite* EffectManager::playOnce(const std::vector<std::string>& paths, float delayPerFrame, eng::Vec2 position,
                                   int zOrder) {
    // Callers must have checked the target and must pass at least one path: the first frame is the
    // picture shown until the animation takes over.
    eng::Sprite* sprite = eng::Sprite::create(paths.front());
    sprite->setPosition(position);
    target->addChild(sprite, zOrder);
    sprite->runAction(eng::Sequence::create(eng::Animate::create(paths, delayPerFrame), eng::RemoveSelf::create()));
    return sprite;
}

std::vector<std::string> EffectManager::framePaths(const std::string& prefix, int frameCnt) {
    return frames(prefix, 0, frameCnt - 1);
}

// Unlike playOnce, this leaves the sprite in the layer until the caller removes it.
eng::Sprite* EffectManager::addEffectSprite(const std::string& path, eng::Vec2 position, int zOrder) {
    if (!target) return nullptr;
    eng::Sprite* sprite = eng::Sprite::create(kFolder + path);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    target->addChild(sprite, zOrder);
    return sprite;
}

eng::Sprite* EffectManager::animationEffect(const std::string& prefix, int frameCnt, float delayPerFrame,
                                            eng::Vec2 position, int zOrder) {
    if (!target || frameCnt <= 0) return nullptr;
    // File numbers start at 0, so a count of 5 plays 0.png to 4.png.
    return playOnce(frames(prefix, 0, frameCnt - 1), delayPerFrame, position, zOrder);
}

void EffectManager::stickKnifeEffect(int, eng::Vec2 position, float rotation) {
    if (!target) return;
    playOnce(frames("effect/spark/", 1, 3), 0.07f, position, kEffectZOrder)->setRotation(rotation);
}

void EffectManager::quakeEffect(float duration, float strength) {
    // The level is 0 when nothing shakes, so any strength of 1 or more starts a shake then.
    if (!target || strength <= static_cast<float>(quakeLevel)) return;
    // Stopping the old shake also drops its closing callback, which would otherwise zero the new
    // level halfway through.
    target->stopActionByTag(kQuakeActionTag);
    quakeLevel = static_cast<int>(strength);

    eng::Random& random = eng::Random::shared();
    const int n = random.intRange(4, 6);
    // The n random offsets and the return to the middle share the time equally: 0.6 s with n = 5
    // gives six steps of 0.1 s.
    const float step = duration / static_cast<float>(n + 1);
    std::vector<eng::Action*> moves;
    for (int i = 0; i < n; ++i) {
        // Mostly a vertical shake: at strength 2 the picture moves up to 6 sideways and up to 20
        // up or down, each with a random sign.
        float x = random.floatRange(0, 3) * strength;
        float y = random.floatRange(0, 10) * strength;
        if (random.intRange(0, 1) == 1) x = -x;
        if (random.intRange(0, 1) == 1) y = -y;
        moves.push_back(eng::DrawOffsetTo::create(step, {x, y}));
    }
    moves.push_back(eng::DrawOffsetTo::create(step, {0, 0}));
    // Runs last, once the picture is back in place. Without it the level would stay up and weaker
    // shakes would be refused from then on.
    moves.push_back(eng::CallFunc::create([this] { quakeLevel = 0; }));
    eng::Action* quake = eng::Sequence::create(moves);
    quake->setTag(kQuakeActionTag);
    target->runAction(quake);
}

void EffectManager::zoomEffect(float duration) {
    if (!target) return;
    // One burst covers the whole screen: a new one replaces the one still playing instead of filling
    // the screen twice over.
    if (eng::Node* playing = target->getChildByName(kZoomName)) playing->removeFromParent();
    eng::Sprite* zoom = eng::Sprite::create(std::string(kFolder) + "effect/broken/smoke/0.png");
    zoom->setName(kZoomName);
    zoom->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    zoom->setScale(2);
    target->addChild(zoom, kZoomZOrder);
    // The three frames loop every 0.15 s without end, so the second action is what takes the
    // picture away after the duration.
    zoom->runAction(eng::RepeatForever::create(eng::Animate::create(frames("effect/zoom/", 0, 2), 0.05f)));
    zoom->runAction(eng::Sequence::create(eng::DelayTime::create(duration), eng::RemoveSelf::create()));
}

void EffectManager::brokenBoxEffect(int brickType, int skinType, eng::Vec2 position) {
    if (!target) return;
    eng::Random& random = eng::Random::shared();
    const int pieces = random.intRange(3, 5);

    // Five frames of 0.06 s show the smoke for 0.3 s; a random turn and size keep two broken
    // bricks from looking alike.
    eng::Node* smoke = playOnce(frames("effect/broken/smoke/", 0, 4), 0.06f, position, kEffectZOrder);
    smoke->setRotation(random.floatRange(0, 360));
    smoke->setScale(random.floatRange(0.7f, 1.0f));

    for (int i = 0; i < pieces; ++i) {
        eng::Sprite* piece = eng::Sprite::create(ResourceChannelUtil::getBrickFlagmentsChannel(brickType, skinType));
        piece->setPosition(position);
        piece->setRotation(random.floatRange(0, 360));
        piece->setScale(random.floatRange(0.4f, 0.6f));
        target->addChild(piece, kEffectZOrder);
        flagmentsAction(piece);
        // The throw fades the piece out but leaves it in the layer, so its removal is queued here,
        // well after the 1 s fade.
        piece->runAction(eng::Sequence::create(eng::DelayTime::create(3), eng::RemoveSelf::create()));
    }
}

void EffectManager::flagmentsAction(eng::Node* node) {
    if (!node) return;
    eng::Random& random = eng::Random::shared();
    const float dx = random.floatRange(-200, 200);
    const float height = random.floatRange(100, 200);
    // The jump lands dx to the side at the starting height after 0.35 s, then the fall takes 0.5
    // s, drops by the visible height and drifts on by 0.8 dx. With dx = 100 the node ends 180 to
    // the side.
    eng::Action* path = eng::Sequence::create(
        eng::EaseIn::create(eng::JumpBy::create(0.35f, {dx, 0}, height, 1), 1.5f),
        eng::EaseIn::create(eng::MoveBy::create(0.5f, {0.8f * dx, -visibleSize.height}), 1.5f));
    eng::Action* spin = eng::RotateBy::create(1, random.floatRange(700, 800));
    // One throw in three shrinks the node to between 10 and 50 percent; the others blow it up 5 to
    // 10 times. This multiplies the scale it already has: a piece at 0.5 with a factor of 6 ends
    // at 3.
    const float grow = random.intRange(0, 2) == 0 ? random.floatRange(0.1f, 0.5f) : random.floatRange(5, 10);
    // One action of four at once: a boss holding a thousand arrows throws them all in one frame.
    node->runAction(eng::Spawn::create(path, spin, eng::FadeOut::create(1), eng::ScaleBy::create(1, grow)));
}
