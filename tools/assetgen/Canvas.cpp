/*
 * Draws shapes, shaded fills, glows and text on a cairo context, and supplies the repeatable
 * random numbers and string hash that go with them. A Canvas owns the picture and its context; the
 * free functions share state through the cairo_t they are given. A shape call sets the current
 * path, a fill or stroke paints that path and leaves it in place, while bold, glow and the calls
 * that draw text leave the path empty. Text takes its face from a per-thread cache that loads font
 * files on first use, so setFontFiles has to run before any text is drawn or measured.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace art {

// Linear blend per channel: t = 0 gives a, t = 1 gives b. t is not clamped, so a value outside 0-1
// runs past the two colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, kWhite, t); }
Rgb darken(Rgb c, double t) { return mix(c, kBlack, t); }

// Members are initialised in their declared order, which puts surface_ before cr_; cairo_create
// needs the surface to exist.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Round joins and caps stay set on the context, so later strokes inherit them unless a painter
    // changes them.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::string Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap. For w = 100, h =
    // 40, r = 30 it drops to 20, which gives a pill.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_path(cr);
    // cairo_arc draws a straight line from the current point to its own start, so the four arcs
    // also produce the sides between them; the close adds the last one.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr, pts[i].x, pts[i].y);
        else cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotDeg) {
    // Tips and valleys alternate, two vertices per point. The -90 turns the first tip straight up
    // when rotDeg is 0; with 5 points the vertices lie 36 degrees apart.
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotDeg - 90) * M_PI / 180 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(cr, pts);
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillFlat(cairo_t* cr, Rgb c, double alpha) {
    setColor(cr, c, alpha);
    cairo_fill_preserve(cr);
}

void fillShaded(cairo_t* cr, Rgb c, double y0, double y1, double alpha) {
    // The gradient depends on y alone and is in user coordinates, so y0 and y1 should span the
    // shape. Beyond them cairo extends the end colours.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = lighten(c, 0.28), bottom = darken(c, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so the local one can be dropped here.
    cairo_pattern_destroy(p);
}

void strokeLine(cairo_t* cr, Rgb c, double width, double alpha) {
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    // The stroke is centred on the path: half of the width falls outside the shape, which painters
    // allow for with a margin.
    cairo_stroke_preserve(cr);
}

void bold(cairo_t* cr, Rgb c, double y0, double y1, double outline) {
    fillShaded(cr, c, y0, y1);
    // Stroked after the fill so that the inner half of the outline stays visible; an outline of 0
    // skips it.
    if (outline > 0) strokeLine(cr, darken(c, 0.45), outline);
    cairo_new_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // Replaces whatever path was current, and the plain fill then clears it, so a glow cannot come
    // between building a shape and painting it.
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Fonts: one FreeType library and face per thread, since FreeType faces are not shared safely.
namespace {

// Indexed by the Font enum. Threads read it without a lock, so it has to be filled before they
// start drawing text.
std::string gFontFiles[3];

// Releases run opposite to creation: the cairo faces wrap the FreeType faces, and those belong to
// the library.
struct ThreadFonts {
    FT_Library library = nullptr;
    FT_Face faces[3] = {};
    cairo_font_face_t* cairoFaces[3] = {};
    ~ThreadFonts() {
        for (auto* f : cairoFaces)
            if (f) cairo_font_face_destroy(f);
        for (auto f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }
};

// Loads a face the first time a thread asks for it and returns the cached one afterwards. A
// failure returns null and caches no cairo face, so the next call tries again.
cairo_font_face_t* fontFace(Font font) {
    thread_local ThreadFonts fonts;
    const int i = static_cast<int>(font);
    if (fonts.cairoFaces[i]) return fonts.cairoFaces[i];
    if (!fonts.library && FT_Init_FreeType(&fonts.library) != 0) return nullptr;
    if (FT_New_Face(fonts.library, gFontFiles[i].c_str(), 0, &fonts.faces[i]) != 0) return nullptr;
    fonts.cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(fonts.faces[i], 0);
    return fonts.cairoFaces[i];
}

void useFont(cairo_t* cr, double size, Font font) {
    // Without a face the context keeps the font it had; the size and options below still apply.
    if (cairo_font_face_t* face = fontFace(font)) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    // Hinting off keeps glyph outlines the same at every size and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void setFontFiles(const std::string& bebas, const std::string& notoBold, const std::string& notoRegular) {
    gFontFiles[0] = bebas;
    gFontFiles[1] = notoBold;
    gFontFiles[2] = notoRegular;
}

double textWidth(cairo_t* cr, const std::string& s, double size, Font font) {
    useFont(cr, size, font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The advance is how far the pen moves, side bearings included, not the width of the ink.
    return e.x_advance;
}

double fitSize(cairo_t* cr, const std::string& s, double size, double maxWidth, Font font) {
    const double w = textWidth(cr, s, size, font);
    // Width is taken as proportional to size: 200 wide at size 40 with a limit of 150 gives 30.
    return w > maxWidth ? size * maxWidth / w : size;
}

void text(cairo_t* cr, const std::string& s, double size, double cx, double cy, Rgb color, double outline,
          Rgb outlineColor, Font font) {
    useFont(cr, size, font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the ink box, not the advance. With y_bearing -30, height 30 and cy 50 the baseline
    // lands at 65, and the ink covers 35 to 65.
    const double x = cx - e.x_bearing - e.width / 2;
    const double y = cy - e.y_bearing - e.height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        setColor(cr, outlineColor);
        // Doubled because the fill that follows covers the inner half of the stroke, leaving
        // `outline` visible outside the letters.
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, color);
    cairo_fill(cr);
}

double textLeft(cairo_t* cr, const std::string& s, double size, double x, double y, Rgb color, Font font) {
    useFont(cr, size, font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    setColor(cr, color);
    cairo_fill(cr);
    return e.x_advance;
}

unsigned Rand::next() {
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Dividing by 2^32 gives a fraction from 0 up to but not including 1.
double Rand::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

// range(1, 6) takes next() % 6 and adds 1. hi must not be below lo: hi = lo - 1 would divide by
// zero.
int Rand::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<unsigned>(hi - lo + 1)); }

unsigned hashString(const std::string& s) {
    unsigned h = 2166136261u;   // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    // Zero is replaced by 1, so callers never receive a zero hash.
    return h ? h : 1;
}

}  // namespace art
