#include "engine/nodes/ProgressBar.h"

#include <algorithm>

#include "engine/render/Quad.h"

namespace eng {

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

ProgressBar* ProgressBar::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* bar = new (std::nothrow) ProgressBar();
    if (!finishCreate(bar, bar && bar->init())) return nullptr;
    bar->setSprite(sprite);
    return bar;
}

void ProgressBar::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressBar::shownFraction() const {
    float alpha = percentage_ / 100;
    // Per axis: the shown share grows with the percentage where the rate says so, centred on the
    // midpoint and pushed back inside the sprite where it would stick out.
    auto axis = [alpha](float mid, float rate, float& lo, float& hi) {
        float half = ((1 - rate) + alpha * rate) / 2;
        lo = mid - half;
        hi = mid + half;
        if (lo < 0) { hi -= lo; lo = 0; }
        if (hi > 1) { lo -= hi - 1; hi = 1; }
    };
    float x0, x1, y0, y1;
    axis(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(rate_.x, 0.0f, 1.0f), x0, x1);
    axis(std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f), y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressBar::describe(NodeDescription& out) const {
    if (sprite_) out.picture = sprite_->texturePath();
    out.percentage = percentage_;
}

void ProgressBar::draw(Renderer& renderer, const Affine& world) {
    Texture* texture = sprite_ ? sprite_->getTexture() : nullptr;
    if (!texture) return;
    Rect f = shownFraction();
    if (f.size.width <= 0 || f.size.height <= 0) return;
    Size size = getContentSize();
    Rect local{f.minX() * size.width, f.minY() * size.height, f.size.width * size.width, f.size.height * size.height};
    // The sprite's part of its texture, then the shown share of that part (texture v runs down).
    const Rect& r = sprite_->getTextureRect();
    Size t = texture->size();
    Rect uv{(r.minX() + f.minX() * r.size.width) / t.width, (r.minY() + (1 - f.maxY()) * r.size.height) / t.height,
            f.size.width * r.size.width / t.width, f.size.height * r.size.height / t.height};
    Color3B own = getDisplayedColor(), tint = sprite_->getColor();
    Color4B color{mulChannel(own.r, tint.r), mulChannel(own.g, tint.g), mulChannel(own.b, tint.b),
                  mulChannel(getDisplayedOpacity(), sprite_->getOpacity())};
    drawRect(renderer, world, local, texture, uv, color);
}

}  // namespace eng
