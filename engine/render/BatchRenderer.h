#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Gathers consecutive quads of one texture (under one clip) into a batch and hands each batch to the
// back end in one call. Applies the global opacity; quads that end up fully transparent or fully
// clipped away are dropped here.
class BatchRenderer : public Renderer {
public:
    void drawQuad(const Texture* texture, const Vertex corners[4]) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

    // Submits the pending batch and forgets the clip stack; call once a frame is drawn.
    void flush();

protected:
    // `quadCount` quads, four vertices each (lower-left, lower-right, upper-left, upper-right), in design units.
    virtual void submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) = 0;
    // The clip for the batches that follow; null = none. Never an empty rectangle.
    virtual void applyClip(const Rect* clip) = 0;

private:
    void submitPending();
    void clipChanged();

    const Texture* texture_ = nullptr;
    std::vector<Vertex> pending_;
    std::vector<Rect> clips_;
    bool clipApplied_ = false;
};

}  // namespace eng
