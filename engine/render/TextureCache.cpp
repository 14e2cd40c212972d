/*
 * Loads pictures on first request, shares them by path and evicts the least recently used. clock_
 * is a counter, not a time: addImage and removeUnusedTextures advance it and stamp entries with
 * it, and eviction sorts by those stamps.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    // The key is the path as passed in, so two spellings of one file make two entries.
    if (auto it = textures_.find(path); it != textures_.end()) {
        it->second.lastUse = ++clock_;
        return it->second.texture.get();
    }
    FileUtils& files = FileUtils::shared();
    std::string full = files.fullPathForAsset(path);
    std::string error;
    auto bytes = files.readBytes(full, &error);
    if (!bytes) {
        logOnce(LogLevel::Error, "picture:" + path,
                "missing picture \"" + path + "\" (" + full + ")" + (error.empty() ? "" : ": " + error));
        // A failure is not stored, so the next request tries the file again.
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
    textures_[path] = {texture, ++clock_};
    return texture;
}

// Leaves lastUse as it was, so a lookup here does not delay eviction.
Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeUnusedTextures(size_t keepBytes) {
    // What is shown now counts as just used, so of the rest the pictures of the oldest scenes go first.
    const uint64_t now = ++clock_;
    // Erasing from a map leaves the iterators to other entries valid, so these can be gathered,
    // sorted and erased one by one.
    std::vector<std::map<std::string, Entry>::iterator> unused;
    size_t unusedBytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        // The cache's own reference counts as one; more means someone else holds the picture. Its
        // bytes do not count towards keepBytes.
        if (it->second.texture->refCount() > 1) {
            it->second.lastUse = now;
            continue;
        }
        unused.push_back(it);
        unusedBytes += it->second.texture->pixels().size();
    }
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (auto it : unused) {
        // With unused pictures of 30, 20 and 40 MB, oldest first, and 50 MB to keep, the total
        // falls from 90 to 60 to 40, and the last one stays.
        if (unusedBytes <= keepBytes) break;
        unusedBytes -= it->second.texture->pixels().size();
        textures_.erase(it);
    }
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [path, entry] : textures_) total += entry.texture->pixels().size();
    return total;
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace eng

