#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

std::atomic<uint64_t> nextRendererId{1};

// One SDL texture for one Texture on one renderer. An SDL renderer frees its textures itself when it
// goes, so a texture outliving its renderer must not free its copy again.
class SdlTextureResource : public TextureResource {
public:
    SdlTextureResource(SDL_Texture* texture, std::weak_ptr<int> renderer)
        : texture_(texture), renderer_(std::move(renderer)) {}
    ~SdlTextureResource() override {
        if (texture_ && !renderer_.expired()) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* texture() const { return texture_; }

private:
    SDL_Texture* texture_;      // null: the upload failed once, not tried again
    std::weak_ptr<int> renderer_;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), id_(nextRendererId++), alive_(std::make_shared<int>(0)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

SDL_Texture* SdlRenderer::upload(const Texture* texture) {
    if (auto* res = static_cast<SdlTextureResource*>(texture->resource(id_))) return res->texture();
    SDL_Texture* sdl = nullptr;
    if (texture->width() > 0 && texture->height() > 0) {
        sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                texture->height());
        if (sdl) {
            SDL_UpdateTexture(sdl, nullptr, texture->pixels().data(), texture->width() * 4);
            SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(sdl, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        } else {
            logOnce(LogLevel::Error, "upload:" + texture->path() + std::to_string(texture->width()),
                    "cannot upload picture \"" + texture->path() + "\" (" + std::to_string(texture->width()) + "x" +
                        std::to_string(texture->height()) + "): " + SDL_GetError());
        }
    }
    texture->setResource(id_, std::make_unique<SdlTextureResource>(sdl, alive_));
    return sdl;
}

void SdlRenderer::submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) {
    SDL_Texture* sdl = nullptr;
    if (texture) {
        sdl = upload(texture);
        if (!sdl) return;
    }
    size_t count = quadCount * 4;
    vertices_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = box_.toOutput(v.position);
        vertices_[i] = SDL_Vertex{{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }
    // Corners come lower-left, lower-right, upper-left, upper-right: two triangles per quad.
    while (indices_.size() < quadCount * 6) {
        int base = int(indices_.size() / 6) * 4;
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    }
    setOutputClip();
    SDL_RenderGeometry(renderer_, sdl, vertices_.data(), int(count), indices_.data(), int(quadCount * 6));
}

void SdlRenderer::applyClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Set before every batch: whoever cleared the output in between (a frame's start, a screenshot's
// canvas) reset the renderer's clip.
void SdlRenderer::setOutputClip() {
    float x0 = 0, y0 = 0, x1 = box_.designWidth, y1 = box_.designHeight;
    if (clipped_) {
        x0 = std::max(x0, clip_.minX());
        y0 = std::max(y0, clip_.minY());
        x1 = std::min(x1, clip_.maxX());
        y1 = std::min(y1, clip_.maxY());
    }
    // Whole pixels whose centres lie inside the design rectangle.
    Vec2 topLeft = box_.toOutput({x0, y1}), bottomRight = box_.toOutput({x1, y0});
    SDL_Rect r;
    r.x = int(std::lround(topLeft.x));
    r.y = int(std::lround(topLeft.y));
    r.w = std::max(1, int(std::lround(bottomRight.x)) - r.x);
    r.h = std::max(1, int(std::lround(bottomRight.y)) - r.y);
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace eng
