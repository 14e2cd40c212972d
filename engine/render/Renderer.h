#pragma once
#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class Texture;

// One corner of a quad: design-space position, colour (tint and opacity), texture coordinates 0-1.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

// What nodes draw into. Positions are in design units; the back end maps them to pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Corners in the order lower-left, lower-right, upper-left, upper-right. A null texture fills
    // the quad with the vertex colours.
    virtual void drawQuad(const Texture* texture, const Vertex corners[4]) = 0;
    // Clips what follows to a design-space rectangle, intersected with the clip already in force.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Multiplies the opacity of everything drawn (the cross-fade between two scenes).
    void setGlobalOpacity(float opacity) { globalOpacity_ = opacity; }
    float globalOpacity() const { return globalOpacity_; }

private:
    float globalOpacity_ = 1;
};

}  // namespace eng
