#pragma once
#include <optional>
#include <vector>

#include "engine/render/BatchRenderer.h"

namespace eng {

// A back end that rasterises nothing: it keeps the batches it is handed, for tests and for
// measuring traversal, transforms and batching alone. Storage is reused from frame to frame.
class RecordingRenderer : public BatchRenderer {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;       // four per quad
        std::optional<Rect> clip;
        size_t quadCount() const { return vertices.size() / 4; }
    };

    size_t batchCount() const { return used_; }
    const Batch& batch(size_t i) const { return batches_[i]; }
    size_t quadCount() const;
    void clear() { used_ = 0; }             // before drawing the next frame

protected:
    void submitBatch(const Texture* texture, const Vertex* vertices, size_t quadCount) override;
    void applyClip(const Rect* clip) override;

private:
    std::vector<Batch> batches_;
    size_t used_ = 0;
    std::optional<Rect> clip_;
};

}  // namespace eng
