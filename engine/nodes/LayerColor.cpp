/*
 * Fills its content rectangle with one colour, kept as the node's own colour and opacity, so the
 * usual node setters change it later.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/render/Quad.h"
#include "engine/scene/Director.h"

namespace eng {

LayerColor* LayerColor::create(Color4B color) {
    return create(color, Director::kDesignSize.width, Director::kDesignSize.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (!finishCreate(layer, layer && layer->init())) return nullptr;
    // Alpha is split off as the opacity: {255, 0, 0, 128} becomes red at opacity 128.
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Affine& world) {
    drawRect(renderer, world, {{0, 0}, getContentSize()}, nullptr, {}, vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng
