#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

// Pictures by asset path, loaded once and shared. Works headless: only pixels are loaded here, so
// content sizes are known without a window.
//
// A picture no one but the cache holds stays for a later scene, but only within a reserve of pixel
// bytes: the director lets go of the least recently used beyond it each time a scene has ended, so a
// long session holds what it shows plus the reserve, never every picture it ever showed.
class TextureCache {
public:
    // Enough that the menu's pictures outlast a run and most of a run's a visit to the menu: about a
    // third of all the game's pictures decoded.
    static constexpr size_t kDefaultReserveBytes = size_t(64) << 20;

    static TextureCache& shared();

    // The picture at `path` (relative to the asset root, or absolute). Null when it is missing or
    // cannot be decoded; that is logged once with its path.
    Texture* addImage(const std::string& path);
    Texture* getTextureForKey(const std::string& path) const;   // only if already loaded

    // Lets go of the pictures no one but the cache holds, the least recently used first, until those
    // left take at most `keepBytes` of pixels. Safe only where no one keeps a bare pointer from
    // addImage (between frames).
    void removeUnusedTextures(size_t keepBytes = 0);
    void removeUnusedBeyondReserve() { removeUnusedTextures(reserveBytes_); }
    void setReserveBytes(size_t bytes) { reserveBytes_ = bytes; }
    void removeAllTextures();

    size_t count() const { return textures_.size(); }
    size_t bytes() const;               // pixels of every picture held

private:
    struct Entry {
        RefPtr<Texture> texture;
        uint64_t lastUse = 0;           // of `clock_`: when it was last asked for or seen in use
    };
    std::map<std::string, Entry> textures_;
    uint64_t clock_ = 0;
    size_t reserveBytes_ = kDefaultReserveBytes;
};

}  // namespace eng
