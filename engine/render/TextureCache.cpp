#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    FileUtils& files = FileUtils::shared();
    std::string full = files.fullPathForAsset(path);
    std::string error;
    auto bytes = files.readBytes(full, &error);
    if (!bytes) {
        logOnce(LogLevel::Error, "picture:" + path,
                "missing picture \"" + path + "\" (" + full + ")" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!decodeImage(*bytes, width, height, rgba, error)) {
        logOnce(LogLevel::Error, "picture:" + path, "corrupt picture \"" + path + "\" (" + full + "): " + error);
        return nullptr;
    }
    Texture* texture = Texture::create(width, height, std::move(rgba), path);
    if (!texture) return nullptr;
    textures_[path] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->refCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace eng

