#pragma once
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"

namespace eng {

// A bar-type progress timer: shows the part of its sprite that `percentage` (0-100) uncovers.
// The bar change rate says which axes grow with it ((1, 0): only the width); the midpoint, in the
// sprite's 0-1 space, is where it grows from ((0, y): from the left edge; (0.5, y): from the middle
// out). Its size is the sprite's; anchor (0.5, 0.5). Colour and opacity multiply the sprite's own.
class ProgressBar : public Node {
public:
    static ProgressBar* create(Sprite* sprite);     // autoreleased; null without a sprite

    void setPercentage(float percentage);           // clamped to 0-100
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    // The uncovered part, in the sprite's 0-1 space (y upward).
    Rect shownFraction() const;

    const char* className() const override { return "ProgressBar"; }
    void describe(NodeDescription& out) const override;
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    ProgressBar();

private:
    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace eng
