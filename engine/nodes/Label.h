#pragma once
#include <string>
#include <vector>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace eng {

// A TTF text. Its content size is the rendered text's size (headless too): changes are measured at
// once, the pixels are drawn the first time the label is shown after a change. Anchor (0.5, 0.5).
// A missing font is logged once with its path; the label then has size zero and draws nothing.
// The text colour and outline are part of the rendered text; the node's colour tints the whole.
class Label : public Node {
public:
    // Autoreleased. maxLineWidth 0 = no wrapping.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                float maxLineWidth = 0, TextAlignment alignment = TextAlignment::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return style_.fontSize; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return style_.textColor; }
    void enableOutline(Color4B color, float width);
    void disableOutline();
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return style_.additionalKerning; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return style_.maxLineWidth; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return style_.alignment; }
    size_t getLineCount() const { return layout_.lines.size(); }
    const TextLayout& layout() const { return layout_; }

    const char* className() const override { return "Label"; }
    void describe(NodeDescription& out) const override {
        out.text = text_;
        out.textColor = style_.textColor;
    }
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    Label();

private:
    void relayout();
    template <typename T>
    void change(T& field, const T& value);      // re-measures when the value is new

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    std::vector<TextTile> tiles_;
    bool tilesStale_ = true;
};

}  // namespace eng
