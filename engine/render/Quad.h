#pragma once
#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

// Draws `local` (a rectangle in a node's space) through `world`, showing the part `uv` (0-1, v down)
// of `texture`, or filling it with `color` when the texture is null.
inline void drawRect(Renderer& renderer, const Affine& world, const Rect& local, const Texture* texture, const Rect& uv,
                     Color4B color) {
    Vertex v[4] = {
        {world.apply({local.minX(), local.minY()}), color, {uv.minX(), uv.maxY()}},
        {world.apply({local.maxX(), local.minY()}), color, {uv.maxX(), uv.maxY()}},
        {world.apply({local.minX(), local.maxY()}), color, {uv.minX(), uv.minY()}},
        {world.apply({local.maxX(), local.maxY()}), color, {uv.maxX(), uv.minY()}},
    };
    renderer.drawQuad(texture, v);
}

// The colour a node draws with: its displayed colour and opacity.
inline Color4B vertexColor(Color3B color, uint8_t opacity) { return {color.r, color.g, color.b, opacity}; }

}  // namespace eng
