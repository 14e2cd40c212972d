/*
 * Keeps measuring apart from rendering. Changes that affect the measure go through relayout, which
 * updates the content size and drops the tiles; a new text colour only marks them stale. draw
 * renders stale tiles once and reuses them until the next change.
 */
#include "engine/nodes/Label.h"

#include "engine/render/Quad.h"

namespace eng {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, float maxLineWidth,
                            TextAlignment alignment) {
    auto* label = new (std::nothrow) Label();
    if (!finishCreate(label, label && label->init())) return nullptr;
    // Written straight to the fields, not through the setters, so one relayout covers all the
    // values.
    label->text_ = text;
    label->style_.fontPath = fontFile;
    label->style_.fontSize = fontSize;
    label->style_.maxLineWidth = maxLineWidth;
    label->style_.alignment = alignment;
    label->relayout();
    return label;
}

template <typename T>
void Label::change(T& field, const T& value) {
    // Setting the same value again, such as an unchanged score each frame, costs only a
    // comparison.
    if (field == value) return;
    field = value;
    relayout();
}

void Label::setString(const std::string& text) { change(text_, text); }
void Label::setFontSize(float size) { change(style_.fontSize, size); }

void Label::setTextColor(Color4B color) {
    if (color == style_.textColor) return;
    style_.textColor = color;
    // Colour does not alter the layout, so the size stays and only the pixels are redone.
    tilesStale_ = true;
}

void Label::enableOutline(Color4B color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    relayout();
}

// The outline colour stays in the style; only the width goes to 0.
void Label::disableOutline() { change(style_.outlineWidth, 0.0f); }
void Label::setAdditionalKerning(float kerning) { change(style_.additionalKerning, kerning); }
void Label::setMaxLineWidth(float width) { change(style_.maxLineWidth, width); }
void Label::setAlignment(TextAlignment alignment) { change(style_.alignment, alignment); }

void Label::relayout() {
    layoutText(text_, style_, layout_);
    setContentSize(layout_.size);
    tiles_.clear();
    tilesStale_ = true;
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if (tilesStale_) {
        tiles_ = renderText(layout_, style_);
        tilesStale_ = false;
    }
    // Read at each draw, so tinting or fading the node needs no new tiles.
    Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    for (const TextTile& tile : tiles_) drawRect(renderer, world, tile.rect, tile.texture.get(), {0, 0, 1, 1}, color);
}

}  // namespace eng
