#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/BatchRenderer.h"
#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class SdlTextureResource;

// Draws batches through SDL_RenderGeometry, so any affine transform, tint and opacity is exact, with
// alpha blending (a batch opaque everywhere replaces what lies below, outside SDL's software
// renderer: the same pixels, with no read of the ones below). Design units map to the renderer's pixels through a scale and an offset (y flipped).
// Textures are uploaded on first use and stay with the Texture until either is gone. Nothing is drawn
// outside the design area: every batch is clipped to it (and to the clip pushed, if any), so the
// letterbox's bars stay black whatever a node reaches into them. On SDL's software renderer a textured
// quad too large for its triangle blitter is drawn in pieces (see softwarePieces).
class SdlRenderer : public BatchRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);   // not owned; must outlive nothing of this
    ~SdlRenderer() override;

    // Where design units land in the renderer's pixels.
    void setViewport(const Letterbox& box) { box_ = box; }
    void setLinearFiltering(bool on) { linear_ = on; }

protected:
    void submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) override;
    void applyClip(const Rect* clip) override;

private:
    SdlTextureResource* upload(const Texture* texture);
    void setOutputClip();

    SDL_Renderer* renderer_;
    uint64_t id_;
    std::shared_ptr<int> alive_;            // uploads check it before freeing their SDL texture
    Letterbox box_;
    bool clipped_ = false;                  // a clip is pushed: clip_ holds it
    Rect clip_;
    bool linear_ = true;
    bool software_ = false;                 // SDL's software renderer: large turned quads go in pieces
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
