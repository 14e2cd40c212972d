#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// What a back end keeps for one texture (an uploaded copy); freed with the texture.
class TextureResource {
public:
    virtual ~TextureResource() = default;
};

// A picture in memory: straight-alpha RGBA bytes, top row first. Pixels live here, not in a device,
// so sizes are known headless; each back end uploads its own copy the first time it draws one.
class Texture : public Ref {
public:
    // Autoreleased; null when the byte count does not match the size.
    static Texture* create(int width, int height, std::vector<uint8_t> rgba, std::string path = "");

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    const std::string& path() const { return path_; }      // the asset it came from, if any

    // The back end `owner` (a renderer's id) keeps its upload here; null before the first draw.
    TextureResource* resource(uint64_t owner) const;
    void setResource(uint64_t owner, std::unique_ptr<TextureResource> resource) const;

private:
    Texture() = default;

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    std::string path_;
    mutable std::vector<std::pair<uint64_t, std::unique_ptr<TextureResource>>> resources_;
};

}  // namespace eng
