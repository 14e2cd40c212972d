#pragma once
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

// Pictures by asset path, loaded once and shared. Works headless: only pixels are loaded here, so
// content sizes are known without a window.
class TextureCache {
public:
    static TextureCache& shared();

    // The picture at `path` (relative to the asset root, or absolute). Null when it is missing or
    // cannot be decoded; that is logged once with its path.
    Texture* addImage(const std::string& path);
    Texture* getTextureForKey(const std::string& path) const;   // only if already loaded
    void removeUnusedTextures();                                // those no one but the cache holds
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace eng
