/*
 * Every way of giving the sprite a picture ends in show(), which stores the texture, its pixel
 * rectangle and its path together and sizes the node to match. The factories make an empty sprite
 * first and then call a setter, so a null texture or frame still yields a sprite, only without a
 * picture. draw() later turns the stored rectangle into texture coordinates.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() {
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->init());
}

Sprite* Sprite::create(const std::string& path) {
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(path);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrameByName(name));
}

void Sprite::setTexture(const std::string& path) {
    Texture* texture = path.empty() ? nullptr : TextureCache::shared().addImage(path);   // "": no picture
    // The path is kept even when no texture came back, so texturePath() and describe() still name
    // the missing picture.
    show(texture, texture ? Rect{{0, 0}, texture->size()} : Rect{}, path);
}

void Sprite::setTexture(Texture* texture) {
    show(texture, texture ? Rect{{0, 0}, texture->size()} : Rect{}, texture ? texture->path() : std::string());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        show(nullptr, {}, {});
        return;
    }
    // The frame's texture needs no check: SpriteFrame::create() makes no frame without one.
    show(frame->texture(), frame->rect(), frame->texture()->path());
}

void Sprite::show(Texture* texture, const Rect& rect, const std::string& path) {
    texture_ = texture;
    rect_ = texture ? rect : Rect{};
    path_ = path;
    setContentSize(rect_.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Size s = texture_->size();
    // Pixels become fractions of the whole texture: a 32x32 part at (64, 0) of a 128x64 texture
    // gives origin (0.5, 0) and size (0.25, 0.5).
    Rect uv{rect_.minX() / s.width, rect_.minY() / s.height, rect_.size.width / s.width, rect_.size.height / s.height};
    drawRect(renderer, world, {{0, 0}, getContentSize()}, texture_.get(), uv,
             vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace eng
