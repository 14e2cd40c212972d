#pragma once
#include "engine/nodes/Layer.h"

namespace eng {

// A rectangle of one colour over its content size (the design area unless given). The colour's
// alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);                          // autoreleased
    static LayerColor* create(Color4B color, float width, float height);

    const char* className() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
