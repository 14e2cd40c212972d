/*
 * Builds pictures whose byte count matches their size, and keeps one resource per back end in a
 * short list searched by owner id.
 */
#include "engine/render/Texture.h"

#include <new>

namespace eng {

Texture* Texture::create(int width, int height, std::vector<uint8_t> rgba, std::string path) {
    // A 2 x 3 picture needs exactly 24 bytes; 0 x 0 with no bytes is accepted.
    if (width < 0 || height < 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    auto* texture = new (std::nothrow) Texture();
    if (!texture) return nullptr;
    texture->width_ = width;
    texture->height_ = height;
    texture->rgba_ = std::move(rgba);
    texture->path_ = std::move(path);
    texture->autorelease();
    return texture;
}

TextureResource* Texture::resource(uint64_t owner) const {
    for (auto& [id, res] : resources_)
        if (id == owner) return res.get();
    return nullptr;
}

void Texture::setResource(uint64_t owner, std::unique_ptr<TextureResource> resource) const {
    for (auto& [id, res] : resources_) {
        // Assigning destroys the resource the owner had stored before.
        if (id == owner) { res = std::move(resource); return; }
    }
    resources_.emplace_back(owner, std::move(resource));
}

}  // namespace eng
