/*
 * Turns UTF-8 text into positioned glyphs and then into RGBA textures through SDL_ttf. A layout
 * decodes the text, cuts it into rows at breaks and by wrapping, measures each row and aligns it;
 * rendering takes those pen positions and blends glyph coverage into tiles, outlines before fills.
 * Both stages fetch faces from one process-wide library, which caches metrics, kerning and bitmaps
 * per font file, pixel size and outline. A layout keeps no pointer to a face, but it has to be
 * rendered with the style it was made with, because its margins and positions already include the
 * size and outline.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

constexpr char32_t kLineSeparator = 0x2028;
constexpr int kMaxTile = 4096;      // texture side every device can hold

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, -1 for a byte that cannot lead.
        // For C3 A9, C3 gives one extra byte and the bits 0x03; A9 then makes (0x03 << 6) | 0x29 =
        // 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string fails here, before its absent bytes are
        // read.
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);      // a broken byte becomes one replacement character
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still decoded. Continuation bytes left behind by the broken lead each become a
            // replacement character too.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Coverage of one glyph, one byte per pixel, top row first and with no padding between rows. A
// width and height of 0 mean there is nothing to draw, and compositing then does nothing.
struct GlyphBitmap {
    int width = 0, height = 0;
    int originX = 0;                // pen position inside the bitmap
    std::vector<uint8_t> alpha;
};

// Horizontal extents in pixels relative to the pen; minX is negative when ink reaches left of it.
// All zeros also stands for a glyph rejected as damaged.
struct GlyphMetrics {
    int minX = 0, maxX = 0, advance = 0;
};

// One face at one pixel size, with or without outline, and what it has drawn so far.
struct Face {
    // The face owns its font, so a copy would close it twice; the library keeps each one behind a
    // unique_ptr and hands out bare pointers.
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
    TTF_Font* font = nullptr;
    int maxExtent = 0;              // a glyph larger than this either way is damage, drawn as nothing
    std::map<char32_t, GlyphMetrics> metrics;
    std::map<char32_t, GlyphBitmap> glyphs;
    // Keyed by the ordered pair: the kerning of (a, b) may differ from that of (b, a).
    std::map<std::pair<char32_t, char32_t>, int> kerning;

    // The font's own kerning of a pair as the text shaper applies it (kern and GPOS tables alike):
    // read back from the measured width of the pair, which is the two glyphs' extents plus it.
    int kerningOf(char32_t a, char32_t b) {
        auto key = std::make_pair(a, b);
        if (auto it = kerning.find(key); it != kerning.end()) return it->second;
        std::string pair;
        appendUtf8(pair, a);
        appendUtf8(pair, b);
        int measured = 0;
        // Both references stay valid although the second call may insert, since a std::map does
        // not move its entries.
        const GlyphMetrics& ma = metricsOf(a);
        const GlyphMetrics& mb = metricsOf(b);
        int k = TTF_GetFontKerningSizeGlyphs32(font, Uint32(a), Uint32(b));
        if (TTF_SizeUTF8(font, pair.c_str(), &measured, nullptr) == 0) {
            // Solves the width for the kerning, assuming that a sets the left edge and b the right
            // one. With a.minX -1, a.advance 10, b.advance 8, b.maxX 7 and a measured width of 17,
            // the guess is 17 - 1 - 10 - 8 = -2.
            int guess = measured + std::min(0, ma.minX) - ma.advance - std::max(mb.advance, mb.maxX);
            // The assumption fails when, say, a narrow b ends before a does. The guess is
            // therefore kept only if it reproduces the measured width; otherwise the library's
            // plain pair kerning stands.
            if (pairWidth(ma, mb, guess) == measured) k = guess;
        }
        return kerning[key] = k;
    }

    // Extent of two glyphs set with kerning k, taking pen origins, ink and advances of both into
    // account, so it also holds where b reaches left of a or ends inside it.
    static int pairWidth(const GlyphMetrics& a, const GlyphMetrics& b, int k) {
        int left = std::min({0, a.minX, a.advance + k + b.minX});
        int right = std::max({a.advance, a.maxX, a.advance + k + b.advance, a.advance + k + b.maxX});
        return right - left;
    }

    const GlyphMetrics& metricsOf(char32_t code) {
        auto it = metrics.find(code);
        if (it != metrics.end()) return it->second;
        GlyphMetrics m;
        TTF_GlyphMetrics32(font, Uint32(code), &m.minX, &m.maxX, nullptr, nullptr, &m.advance);
        // Zeroed metrics keep one damaged glyph from stretching a line, and they make glyph()
        // return an empty bitmap without rendering it. The result is cached like any other.
        if (std::max({std::abs(m.minX), std::abs(m.maxX), std::abs(m.advance)}) > maxExtent) m = GlyphMetrics{};
        return metrics.emplace(code, m).first->second;
    }

    const GlyphBitmap& glyph(char32_t code) {
        auto it = glyphs.find(code);
        if (it != glyphs.end()) return it->second;
        GlyphBitmap g;
        // No advance and no ink to the right of the pen: an empty bitmap is cached and the font is
        // not asked to render.
        if (metricsOf(code).advance == 0 && metricsOf(code).maxX == 0) return glyphs.emplace(code, std::move(g)).first->second;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, Uint32(code), SDL_Color{255, 255, 255, 255});
        if (s && (s->w > maxExtent || s->h > maxExtent)) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (s) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb) {
                g.width = argb->w;
                g.height = argb->h;
                // The bitmap begins at the leftmost ink, or at the pen if the ink starts right of
                // it, and the outline widens it further. With minX -2 and an outline of 3 the pen
                // sits at column 5; renderText subtracts this to place the bitmap.
                g.originX = std::max(0, -metricsOf(code).minX) + TTF_GetFontOutline(font);
                g.alpha.resize(size_t(g.width) * g.height);
                SDL_LockSurface(argb);
                for (int y = 0; y < g.height; ++y) {
                    // Rows are stepped by pitch, which may exceed the width in bytes. In ARGB8888
                    // the top byte of each 32-bit value is the alpha, whatever the byte order of
                    // the machine.
                    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
                    for (int x = 0; x < g.width; ++x) g.alpha[size_t(y) * g.width + x] = uint8_t(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
            }
        }
        return glyphs.emplace(code, std::move(g)).first->second;
    }
};

// Open fonts by file, pixel size and outline. Font files stay in memory while a face uses them.
class FontLibrary {
public:
    static FontLibrary& shared() {
        static FontLibrary* library = new FontLibrary();     // lives to the end: faces close with the process
        return *library;
    }

    // Returns a pointer that stays valid until forget() is called for the path. Failures are not
    // cached: a later call tries again, though the error is logged once.
    Face* face(const std::string& path, int size, int outline) {
        // The newline ends the path within the key, so forget() can match on path and newline
        // without also hitting a longer path that starts the same way.
        std::string key = path + '\n' + std::to_string(size) + '\n' + std::to_string(outline);
        if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
        if (!TTF_WasInit() && TTF_Init() != 0) {
            logOnce(LogLevel::Error, "ttf-init", std::string("cannot start the font library: ") + TTF_GetError());
            return nullptr;
        }
        const std::vector<uint8_t>* bytes = fileBytes(path);
        if (!bytes) return nullptr;
        // The stream reads the bytes in place, and the open font goes on reading from it, so the
        // entry in files_ must outlive the face. The 1 passed on opening hands the stream over to
        // the font library.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!font) {
            logOnce(LogLevel::Error, "font:" + path,
                    "corrupt font \"" + path + "\" (" + FileUtils::shared().fullPathForAsset(path) + "): " + TTF_GetError());
            return nullptr;
        }
        // Real faces keep a line within about twice their size; a damaged one can claim thousands of
        // pixels, and every label set in it would take seconds and gigabytes.
        const int maxExtent = 8 * size + 16 + 2 * outline;
        if (TTF_FontHeight(font) > maxExtent || TTF_FontLineSkip(font) > maxExtent) {
            logOnce(LogLevel::Error, "font:" + path,
                    "corrupt font \"" + path + "\" (" + FileUtils::shared().fullPathForAsset(path) + "): its lines are " +
                        std::to_string(TTF_FontHeight(font)) + " pixels high at size " + std::to_string(size));
            TTF_CloseFont(font);
            return nullptr;
        }
        TTF_SetFontOutline(font, outline);
        auto face = std::make_unique<Face>();
        face->font = font;
        face->maxExtent = maxExtent;
        return (faces_[key] = std::move(face)).get();
    }

    void forget(const std::string& path) {
        // Faces go first, because their fonts still read from the file's bytes until they are
        // closed. Any pointer from face() for this path dangles afterwards.
        std::erase_if(faces_, [&](const auto& entry) { return entry.first.rfind(path + '\n', 0) == 0; });
        files_.erase(path);
    }

private:
    const std::vector<uint8_t>* fileBytes(const std::string& path) {
        if (auto it = files_.find(path); it != files_.end()) return &it->second;
        FileUtils& files = FileUtils::shared();
        std::string full = files.fullPathForAsset(path);
        std::string error;
        auto bytes = files.readBytes(full, &error);
        if (!bytes || bytes->empty()) {
            logOnce(LogLevel::Error, "font:" + path,
                    "missing font \"" + path + "\" (" + full + ")" + (error.empty() ? "" : ": " + error));
            return nullptr;
        }
        // The address of a map entry does not change when other fonts are added, so open fonts can
        // rely on it.
        return &(files_[path] = std::move(*bytes));
    }

    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

int pixelSize(float fontSize) { return int(std::lround(fontSize)); }
int outlinePixels(const TextStyle& style) { return std::max(0, int(std::lround(style.outlineWidth))); }

// Pen positions of one line, shifted so that its leftmost ink or pen sits at 0.
struct MeasuredLine {
    std::vector<TextLayout::Glyph> glyphs;
    float width = 0;
};

MeasuredLine measure(Face& face, const std::u32string& text, float extraKerning) {
    MeasuredLine line;
    line.glyphs.reserve(text.size());
    float pen = 0, left = 0, right = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Kerning goes between glyphs only, so neither the first nor the last one gets extra space
        // outside it.
        if (i > 0) pen += float(face.kerningOf(previous, code)) + extraKerning;
        const GlyphMetrics& m = face.metricsOf(code);
        line.glyphs.push_back({code, pen});
        // left starts at 0, so ink beginning right of the pen is not trimmed. A first glyph with
        // minX -2 and advance 10 gives left -2 and right 10: width 12, with its pen moved to 2.
        left = std::min(left, pen + float(m.minX));
        right = std::max(right, pen + float(std::max(m.maxX, m.advance)));
        pen += float(m.advance);
        previous = code;
    }
    for (auto& g : line.glyphs) g.x -= left;
    line.width = right - left;
    return line;
}

// Greedy word wrap: words move to the next line when the line would pass `maxWidth`; a word wider
// than the whole width is broken between characters. Spaces at a break are dropped.
std::vector<std::u32string> wrap(Face& face, const std::u32string& paragraph, float maxWidth, float kerning) {
    std::vector<std::u32string> lines;
    auto fits = [&](const std::u32string& s) { return measure(face, s, kerning).width <= maxWidth; };
    std::u32string current;
    // Tells "no word yet" from "an empty word so far", which is what keeps a paragraph's leading
    // spaces and avoids an empty line before an overlong first word.
    bool started = false;
    size_t begin = 0;
    // The <= lets an empty paragraph through once, as one empty word, so a blank line in the text
    // still yields a row.
    while (begin <= paragraph.size()) {
        size_t end = paragraph.find(U' ', begin);
        if (end == std::u32string::npos) end = paragraph.size();
        std::u32string word = paragraph.substr(begin, end - begin);
        begin = end + 1;
        std::u32string candidate = started ? current + U' ' + word : word;
        if (fits(candidate)) {
            current = std::move(candidate);
            started = true;
            continue;
        }
        if (started) lines.push_back(std::move(current));
        current.clear();
        started = true;
        if (fits(word)) {
            current = std::move(word);
            continue;
        }
        for (char32_t c : word) {
            std::u32string longer = current + c;
            // A character goes on an empty line without a check, so one wider than the limit gets
            // its own line. With 10-pixel characters and a limit of 25, "abcde" gives "ab" and
            // "cd", and "e" stays open for the next word to join.
            if (!current.empty() && !fits(longer)) {
                lines.push_back(std::move(current));
                current = std::u32string(1, c);
            } else {
                current = std::move(longer);
            }
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

// std::lround for the non-negative values of a blend, rounding half away from zero as it does, inline:
// it runs per pixel and per channel, where a library call was most of the blend's time.
uint8_t roundedByte(float v) {
    int whole = int(v);     // v - whole is exact
    return uint8_t(whole + (v - float(whole) >= 0.5f));
}

// Draws coverage `g` in `color` over straight-alpha RGBA `dst` (a tile at `tileX`, `tileY` of the block).
void composite(std::vector<uint8_t>& dst, int tileX, int tileY, int tileW, int tileH, const GlyphBitmap& g, int x,
               int y, Color4B color) {
    // The overlap of glyph and tile, in block coordinates. Where they don't meet the ranges are
    // empty, so a glyph crossing a tile's edge is drawn partly in each tile.
    int x0 = std::max(x, tileX), x1 = std::min(x + g.width, tileX + tileW);
    int y0 = std::max(y, tileY), y1 = std::min(y + g.height, tileY + tileH);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            int coverage = g.alpha[size_t(py - y) * g.width + (px - x)];
            if (!coverage) continue;
            float sa = coverage * color.a / (255.0f * 255.0f);
            uint8_t* d = &dst[(size_t(py - tileY) * tileW + (px - tileX)) * 4];
            float da = d[3] / 255.0f;
            // Source-over blending: the result's alpha is the glyph's plus what it lets through.
            // Colours are weighted by alpha and divided by oa again, as the tile holds straight
            // alpha; over an empty pixel the glyph's colour thus comes out unchanged and only its
            // alpha carries the coverage.
            float oa = sa + da * (1 - sa);
            // A fully transparent colour over an empty pixel would otherwise divide by zero.
            if (oa <= 0) continue;
            const uint8_t src[3] = {color.r, color.g, color.b};
            for (int k = 0; k < 3; ++k) d[k] = roundedByte((src[k] * sa + d[k] * da * (1 - sa)) / oa);
            d[3] = roundedByte(oa * 255);
        }
    }
}

}  // namespace

bool layoutText(const std::string& utf8, const TextStyle& style, TextLayout& out) {
    out = TextLayout{};
    int size = pixelSize(style.fontSize);
    if (size <= 0) {
        logOnce(LogLevel::Error, "fontsize:" + std::to_string(style.fontSize),
                "font size " + std::to_string(style.fontSize) + " for \"" + style.fontPath + "\" is not positive");
        return false;
    }
    // The face without outline is used even for outlined text, so fill and outline share the same
    // pen positions. It is fetched before the check for empty text, so a bad font is reported for
    // an empty label too.
    Face* face = FontLibrary::shared().face(style.fontPath, size, 0);
    if (!face) return false;
    if (utf8.empty()) return true;

    std::vector<std::u32string> rows;
    std::u32string text = decodeUtf8(utf8), paragraph;
    // Runs one step past the end so that the end of the text closes the last paragraph. "a\n"
    // gives two rows, the second empty, and rows is never empty below.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n' && text[i] != kLineSeparator) {
            // Dropping the carriage return makes "\r\n" a single break.
            if (text[i] != U'\r') paragraph.push_back(text[i]);
            continue;
        }
        if (style.maxLineWidth > 0) {
            for (auto& row : wrap(*face, paragraph, style.maxLineWidth, style.additionalKerning)) rows.push_back(std::move(row));
        } else {
            rows.push_back(paragraph);
        }
        paragraph.clear();
    }

    int margin = outlinePixels(style);
    out.lineSkip = float(TTF_FontLineSkip(face->font));
    out.lineHeight = float(TTF_FontHeight(face->font));
    float widest = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        MeasuredLine m = measure(*face, rows[i], style.additionalKerning);
        widest = std::max(widest, m.width);
        TextLayout::Line line;
        line.glyphs = std::move(m.glyphs);
        line.width = m.width;
        line.top = float(margin) + float(i) * out.lineSkip;
        out.lines.push_back(std::move(line));
    }
    widest = std::ceil(widest);
    float shares[] = {0, 0.5f, 1};
    // The shares follow the order of TextAlignment: none, half or all of the free space goes to
    // the left of the line.
    float share = shares[static_cast<int>(style.alignment)];
    for (auto& line : out.lines) {
        // Whole-pixel offsets keep alignment from adding fractions to the pen positions. With
        // widest 100, a line of 61 and a margin of 2, centring gives 2 + floor(19.5) = 21.
        float offset = float(margin) + std::floor((widest - line.width) * share);
        for (auto& g : line.glyphs) g.x += offset;
    }
    // Three rows with a skip of 30, a height of 28 and a margin of 2 make 2 * 30 + 28 + 4 = 92
    // high. Only the last row counts with its full height.
    out.size = {widest + 2 * margin,
                std::ceil((rows.size() - 1) * out.lineSkip + out.lineHeight) + 2 * margin};
    return true;
}

std::vector<TextTile> renderText(const TextLayout& layout, const TextStyle& style) {
    std::vector<TextTile> tiles;
    int width = int(layout.size.width), height = int(layout.size.height);
    if (width <= 0 || height <= 0) return tiles;
    int size = pixelSize(style.fontSize), outline = outlinePixels(style);
    Face* fill = FontLibrary::shared().face(style.fontPath, size, 0);
    // If the outlined face cannot be opened, edge is null and the text is drawn with its fill
    // alone.
    Face* edge = outline > 0 ? FontLibrary::shared().face(style.fontPath, size, outline) : nullptr;
    if (!fill) return tiles;

    for (int ty = 0; ty < height; ty += kMaxTile) {
        for (int tx = 0; tx < width; tx += kMaxTile) {
            int tw = std::min(kMaxTile, width - tx), th = std::min(kMaxTile, height - ty);
            std::vector<uint8_t> rgba(size_t(tw) * th * 4, 0);
            // Every outline first, so no outline covers a neighbour's fill.
            for (Face* face : {edge, fill}) {
                if (!face) continue;
                // An outlined bitmap starts that much higher than the plain one. Since line.top
                // includes the outline as margin, the first line's outline begins at row 0.
                int shift = face == edge ? outline : 0;
                Color4B color = face == edge ? style.outlineColor : style.textColor;
                for (const auto& line : layout.lines) {
                    int top = int(line.top) - shift;
                    // Skips lines wholly below or above this tile before any of their glyphs is
                    // looked up.
                    if (top >= ty + th || top + int(layout.lineHeight) + 2 * shift <= ty) continue;
                    for (const auto& g : line.glyphs) {
                        const GlyphBitmap& bitmap = face->glyph(g.code);
                        composite(rgba, tx, ty, tw, th, bitmap, int(std::lround(g.x)) - bitmap.originX, top, color);
                    }
                }
            }
            Texture* texture = Texture::create(tw, th, std::move(rgba));
            // Flips from rows counted downward to a rect measured upward: in a block 5000 high,
            // the first tile of 4096 rows sits at y 904 and the second, of 904 rows, at y 0.
            if (texture) tiles.push_back({texture, Rect(float(tx), float(height - ty - th), float(tw), float(th))});
        }
    }
    return tiles;
}

// Tiles already rendered keep their pixels. A layout made before the call should be made again if
// the file changed, as its positions come from the old metrics.
void forgetFont(const std::string& fontPath) { FontLibrary::shared().forget(fontPath); }

}  // namespace eng
