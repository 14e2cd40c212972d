/*
 * Builds autoreleased frames that hold a reference to their texture; the path version loads the
 * picture through the texture cache and passes its full size on to the other one.
 */
#include "engine/nodes/SpriteFrame.h"

#include <new>

#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) return nullptr;
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& path) {
    Texture* texture = TextureCache::shared().addImage(path);
    return texture ? create(texture, {{0, 0}, texture->size()}) : nullptr;
}

}  // namespace eng
