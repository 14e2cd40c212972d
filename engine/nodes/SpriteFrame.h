#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

// A part of a texture shown as a picture of its own: a rectangle in pixels, from the top-left corner.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);   // autoreleased; null without a texture
    static SpriteFrame* create(const std::string& path);              // the whole picture; null if missing

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }

private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace eng
