/*
 * Draws into an SDL surface in memory through an SdlRenderer set on SDL's software renderer.
 * Callers draw into renderer() and then call finish(); pixel() and savePng() read the surface's
 * bytes directly and do not submit pending quads themselves.
 */
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/ImageCodec.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace eng {

struct SoftwareCanvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;

    // The order matters: once the SdlRenderer is gone, textures that outlive the canvas no longer
    // free their SDL copies, which go with the SDL renderer. The surface goes last because that
    // renderer draws into it.
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::create(int width, int height, Size designSize, std::string& error) {
    if (width <= 0 || height <= 0 || designSize.width <= 0 || designSize.height <= 0) {
        error = "software canvas: bad size " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->surface) impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
    // Covers both failures, since sdl also stays null when there is no surface. Impl's destructor
    // frees whatever was made.
    if (!impl->sdl) {
        error = std::string("software canvas: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = std::make_unique<SdlRenderer>(impl->sdl);
    // The software rasteriser samples nearest pixels whatever is asked; say so, for exact tests.
    impl->renderer->setLinearFiltering(false);
    // A 100 x 100 design on a 200 x 100 canvas gets scale 1 and a 50-pixel bar on the left and
    // right.
    impl->renderer->setViewport(Letterbox::fit(float(width), float(height), designSize));
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(std::move(impl)));
}

SoftwareCanvas::SoftwareCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::clear(Color4B c) {
    // Submits older quads before the clear, so they do not land on the new background, and drops
    // any clips still pushed.
    impl_->renderer->flush();
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    SDL_SetRenderDrawColor(impl_->sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl_->sdl);
}

Renderer& SoftwareCanvas::renderer() { return *impl_->renderer; }

void SoftwareCanvas::finish() {
    impl_->renderer->flush();
    // SDL may queue drawing commands; presenting carries them out on the surface.
    SDL_RenderPresent(impl_->sdl);
}

int SoftwareCanvas::width() const { return impl_->surface->w; }
int SoftwareCanvas::height() const { return impl_->surface->h; }

Color4B SoftwareCanvas::pixel(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may exceed width * 4. RGBA32 means the bytes lie in the
    // order r, g, b, a on any platform.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SoftwareCanvas::savePng(const std::string& path, std::string& error) const {
    SDL_Surface* s = impl_->surface;
    return writePng(path, s->w, s->h, static_cast<const uint8_t*>(s->pixels), s->pitch, error);
}

}  // namespace eng
