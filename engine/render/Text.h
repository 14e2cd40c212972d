#pragma once
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

// How a text is set. Sizes are in design units (one unit = one pixel of the rendered text).
struct TextStyle {
    std::string fontPath;           // asset path of a TTF/OTF file, or absolute
    float fontSize = 24;
    float outlineWidth = 0;         // 0: none; the outline grows the block by this much on every side
    float additionalKerning = 0;    // added between neighbouring glyphs of a line
    float maxLineWidth = 0;         // 0: no wrapping; else words wrap to keep lines within it
    TextAlignment alignment = TextAlignment::Left;
    Color4B textColor{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
};

// Where every glyph goes: pen positions in units from the block's top-left corner, lines top first.
// "\n" and U+2028 break lines. `size` is the rendered block's size; an empty text is 0 × 0.
struct TextLayout {
    struct Glyph {
        char32_t code;
        float x;                    // pen position, from the block's left edge
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float top = 0;              // from the block's top edge
        float width = 0;            // ink and advance extent
    };
    std::vector<Line> lines;
    float lineSkip = 0;             // distance between the tops of two lines
    float lineHeight = 0;
    Size size;
};

// One piece of a rendered text and where it sits in the block (y upward, origin lower-left).
// Long texts come in several pieces so that no texture exceeds what a device can hold.
struct TextTile {
    RefPtr<Texture> texture;
    Rect rect;
};

// Lays `utf8` out in `style`. False, with `out` empty, when the font cannot be opened or the size is
// not positive; a missing or corrupt font is logged once with its path.
bool layoutText(const std::string& utf8, const TextStyle& style, TextLayout& out);

// Renders a layout made by layoutText with the same style.
std::vector<TextTile> renderText(const TextLayout& layout, const TextStyle& style);

// Closes a font and drops its file from memory; the next use reads the file again (a changed file).
void forgetFont(const std::string& fontPath);

}  // namespace eng
