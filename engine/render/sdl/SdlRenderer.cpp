#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

// One SDL texture for one Texture on one renderer. An SDL renderer frees its textures itself when it
// goes, so a texture outliving its renderer must not free its copy again.
class SdlTextureResource : public TextureResource {
public:
    SdlTextureResource(SDL_Texture* texture, bool opaque, std::weak_ptr<int> renderer)
        : texture_(texture), opaque_(opaque), renderer_(std::move(renderer)) {}
    ~SdlTextureResource() override {
        if (texture_ && !renderer_.expired()) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* texture() const { return texture_; }
    bool opaque() const { return opaque_; }

private:
    SDL_Texture* texture_;      // null: the upload failed once, not tried again
    bool opaque_;               // every pixel's alpha is 255
    std::weak_ptr<int> renderer_;
};

namespace {

// Ids are counted up and not reused, so a copy left in a Texture by a renderer that is gone is not
// taken for a newer renderer's.
std::atomic<uint64_t> nextRendererId{1};

// A point of a quad given by its corners (lower-left, lower-right, upper-left, upper-right), at s
// across and t up.
SDL_Vertex lerpCorners(const SDL_Vertex c[4], float s, float t) {
    auto mix = [&](auto get) {
        float low = get(c[0]) + (get(c[1]) - get(c[0])) * s, high = get(c[2]) + (get(c[3]) - get(c[2])) * s;
        return low + (high - low) * t;
    };
    auto channel = [&](auto get) { return Uint8(std::lround(std::clamp(mix(get), 0.0f, 255.0f))); };
    return SDL_Vertex{{mix([](const SDL_Vertex& v) { return v.position.x; }), mix([](const SDL_Vertex& v) { return v.position.y; })},
                      {channel([](const SDL_Vertex& v) { return float(v.color.r); }),
                       channel([](const SDL_Vertex& v) { return float(v.color.g); }),
                       channel([](const SDL_Vertex& v) { return float(v.color.b); }),
                       channel([](const SDL_Vertex& v) { return float(v.color.a); })},
                      {mix([](const SDL_Vertex& v) { return v.tex_coord.x; }), mix([](const SDL_Vertex& v) { return v.tex_coord.y; })}};
}

// Into how many pieces a side SDL 2.26's software triangle blitter needs a textured quad cut. It
// multiplies a triangle's doubled area, in half pixels, by a corner's texel column or row in a 32-bit
// int: past 2^31 the texel it reads is garbage, from anywhere in memory (a large turned picture, such
// as the reveal's light). A quad it draws as an upright rectangle never reaches the blitter and is
// left whole, as is every quad small enough, so their pixels stay exactly as they were.
int softwarePieces(const SDL_Vertex c[4], int texW, int texH) {
    const bool upright = (c[0].position.y == c[1].position.y && c[0].position.x == c[2].position.x) ||
                         (c[0].position.x == c[1].position.x && c[0].position.y == c[2].position.y);
    const bool uniform = std::all_of(c + 1, c + 4, [&](const SDL_Vertex& v) {
        return v.color.r == c[0].color.r && v.color.g == c[0].color.g && v.color.b == c[0].color.b &&
               v.color.a == c[0].color.a;
    });
    if (upright && uniform) return 1;
    // Fixed point with one fraction bit: coordinates doubled, areas four times.
    const double ax = c[1].position.x - c[0].position.x, ay = c[1].position.y - c[0].position.y;
    const double bx = c[2].position.x - c[0].position.x, by = c[2].position.y - c[0].position.y;
    const double area = std::abs(ax * by - ay * bx) * 4;
    double texel = 1;
    for (int k = 0; k < 4; ++k)
        texel = std::max({texel, std::abs(double(c[k].tex_coord.x)) * texW + 1, std::abs(double(c[k].tex_coord.y)) * texH + 1});
    // Half the int range, for the rounding of corners to half pixels.
    const double limit = double(1 << 30);
    return std::max(1, int(std::ceil(std::sqrt(area * texel / limit))));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), id_(nextRendererId++), alive_(std::make_shared<int>(0)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() = default;

SdlTextureResource* SdlRenderer::upload(const Texture* texture) {
    if (auto* res = static_cast<SdlTextureResource*>(texture->resource(id_))) return res;
    SDL_Texture* sdl = nullptr;
    bool opaque = true;
    if (texture->width() > 0 && texture->height() > 0) {
        sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                texture->height());
        if (sdl) {
            SDL_UpdateTexture(sdl, nullptr, texture->pixels().data(), texture->width() * 4);
            SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(sdl, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            const std::vector<uint8_t>& pixels = texture->pixels();
            for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
        } else {
            logOnce(LogLevel::Error, "upload:" + texture->path() + std::to_string(texture->width()),
                    "cannot upload picture \"" + texture->path() + "\" (" + std::to_string(texture->width()) + "x" +
                        std::to_string(texture->height()) + "): " + SDL_GetError());
        }
    }
    auto resource = std::make_unique<SdlTextureResource>(sdl, opaque, alive_);
    SdlTextureResource* res = resource.get();
    texture->setResource(id_, std::move(resource));
    return res;
}

void SdlRenderer::submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) {
    SDL_Texture* sdl = nullptr;
    bool opaque = true;     // every pixel the batch fills ends fully opaque
    if (texture) {
        SdlTextureResource* res = upload(texture);
        sdl = res->texture();
        if (!sdl) return;
        opaque = res->opaque();
    }
    for (size_t i = 0; i < quadCount * 4 && opaque; ++i) opaque = vertices[i].color.a == 255;
    vertices_.clear();
    const int texW = texture ? texture->width() : 0, texH = texture ? texture->height() : 0;
    for (size_t q = 0; q < quadCount; ++q) {
        SDL_Vertex corner[4];
        for (int k = 0; k < 4; ++k) {
            const Vertex& v = vertices[q * 4 + k];
            Vec2 p = box_.toOutput(v.position);
            corner[k] = SDL_Vertex{{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
        }
        const int pieces = software_ && texture ? softwarePieces(corner, texW, texH) : 1;
        if (pieces == 1) {
            vertices_.insert(vertices_.end(), corner, corner + 4);
            continue;
        }
        for (int j = 0; j < pieces; ++j)
            for (int i = 0; i < pieces; ++i)
                for (int k = 0; k < 4; ++k)
                    vertices_.push_back(lerpCorners(corner, float(i + (k & 1)) / float(pieces),
                                                    float(j + (k >> 1)) / float(pieces)));
    }
    const size_t drawn = vertices_.size() / 4;
    // Corners come lower-left, lower-right, upper-left, upper-right: two triangles per quad.
    while (indices_.size() < drawn * 6) {
        int base = int(indices_.size() / 6) * 4;
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
    }
    setOutputClip();
    // What is opaque everywhere replaces what lies below it: the same pixels as blending with an
    // alpha of one, without reading the pixels below (a rasteriser in software fills faster). SDL's
    // own software renderer keeps blending, so its pictures stay exactly as they were.
    const SDL_BlendMode mode = opaque && !software_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (sdl) SDL_SetTextureBlendMode(sdl, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, sdl, vertices_.data(), int(vertices_.size()), indices_.data(), int(drawn * 6));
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
