#include "engine/nodes/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
constexpr float kBoundarySlack = 1e-3f;    // of one frame
}  // namespace

Animate::Animate(std::vector<std::string> frames, float delay, bool restore)
    : ActionInterval(std::max(0.0f, delay) * float(frames.size())), frames_(std::move(frames)), restore_(restore) {}

Animate* Animate::create(std::vector<std::string> framePaths, float delayPerFrame, bool restoreOriginal) {
    for (const auto& path : framePaths) TextureCache::shared().addImage(path);
    return finishCreate(new (std::nothrow) Animate(std::move(framePaths), delayPerFrame, restoreOriginal));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        original_ = SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect());
        originalPath_ = sprite->texturePath();
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || frames_.empty()) return;
    if (t >= 1 && restore_) {
        if (original_) sprite->setSpriteFrame(original_.get());
        else sprite->setTexture(originalPath_);
        shown_ = -1;
        return;
    }
    int n = int(frames_.size());
    // A frame whose start the time has reached up to float rounding is shown: t = elapsed / duration
    // lands a hair below a boundary as often as on it.
    int index = std::clamp(int(std::floor(t * float(n) + kBoundarySlack)), 0, n - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setTexture(frames_[size_t(index)]);
}

}  // namespace eng
