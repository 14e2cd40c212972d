#include "engine/render/BatchRenderer.h"

#include <algorithm>

namespace eng {

void BatchRenderer::drawQuad(const Texture* texture, const Vertex corners[4]) {
    if (!clips_.empty() && (clips_.back().size.width <= 0 || clips_.back().size.height <= 0)) return;
    // The alpha each corner ends with: a quad clear at every corner once the global opacity is
    // applied fills nothing, so it is never handed on.
    const float opacity = globalOpacity();
    uint8_t alpha[4];
    bool visible = false;
    for (int i = 0; i < 4; ++i) {
        alpha[i] = opacity >= 1 ? corners[i].color.a
                                : static_cast<uint8_t>(corners[i].color.a * std::max(opacity, 0.0f) + 0.5f);
        visible |= alpha[i] > 0;
    }
    if (!visible) return;
    if (texture != texture_ && !pending_.empty()) submitPending();
    texture_ = texture;
    const size_t at = pending_.size();
    pending_.insert(pending_.end(), corners, corners + 4);
    for (int i = 0; i < 4; ++i) pending_[at + i].color.a = alpha[i];
}

void BatchRenderer::pushClip(const Rect& rect) {
    const Rect clip = clips_.empty() ? rect : rect.intersectionWith(clips_.back());
    submitPending();
    clips_.push_back(clip);
    clipChanged();
}

void BatchRenderer::popClip() {
    if (clips_.empty()) return;
    submitPending();
    clips_.pop_back();
    clipChanged();
}

void BatchRenderer::flush() {
    submitPending();
    if (!clips_.empty()) {
        clips_.clear();
        clipChanged();
    }
}

void BatchRenderer::submitPending() {
    if (pending_.empty()) return;
    submitBatch(texture_, pending_.data(), pending_.size() / 4);
    pending_.clear();
}

void BatchRenderer::clipChanged() {
    // An empty clip draws nothing, so drawQuad drops quads instead of asking the back end.
    if (clips_.empty() || clips_.back().size.width <= 0 || clips_.back().size.height <= 0) {
        if (clipApplied_) applyClip(nullptr);
        clipApplied_ = false;
        return;
    }
    applyClip(&clips_.back());
    clipApplied_ = true;
}

}  // namespace eng
