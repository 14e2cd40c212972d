/*
 * Copies each batch, with the clip in force, into a numbered slot; after clear() the slots are
 * filled again from the first.
 */
#include "engine/render/RecordingRenderer.h"

namespace eng {

size_t RecordingRenderer::quadCount() const {
    size_t n = 0;
    for (size_t i = 0; i < used_; ++i) n += batches_[i].quadCount();
    return n;
}

void RecordingRenderer::submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) {
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    b.texture = texture;
    // assign() overwrites the slot's old vertices but keeps their capacity.
    b.vertices.assign(vertices, vertices + quadCount * 4);
    b.clip = clip_;
}

void RecordingRenderer::applyClip(const Rect* clip) {
    if (clip) clip_ = *clip;
    else clip_.reset();
}

}  // namespace eng
