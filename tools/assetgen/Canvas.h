#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "common/style/UiStyle.h"

// Drawing helpers shared by every painter: one ARGB picture, y downward as in cairo, and the few
// shapes, fills and texts of the house art direction (flat shapes, soft vertical shading, clean
// outlines a shade darker than their fill).
namespace art {

struct Rgb {
    double r, g, b;   // 0-1
};
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
constexpr Rgb rgb(eng::Color3B c) { return rgb(c.r, c.g, c.b); }
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);   // towards white
Rgb darken(Rgb c, double t);    // towards black

// The game's palette, the one the screens use.
constexpr Rgb kShuriken = rgb(UiStyle::shurikenGreen);
constexpr Rgb kKnife = rgb(UiStyle::knifeYellow);
constexpr Rgb kGem = rgb(UiStyle::gemRed);
constexpr Rgb kDark = rgb(UiStyle::darkText);
constexpr Rgb kPanel = rgb(UiStyle::lightPanel);
constexpr Rgb kPanelWarm = rgb(UiStyle::sandPanel);
constexpr Rgb kWhite = rgb(UiStyle::white);
constexpr Rgb kBlack = rgb(0, 0, 0);

struct Pt {
    double x, y;
};

class Canvas {
public:
    Canvas(int width, int height);   // fully transparent
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int w() const { return width_; }
    int h() const { return height_; }
    std::string writePng(const std::string& path) const;   // "" on success, else the error

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paths (they replace the current path).
void rect(cairo_t* cr, double x, double y, double w, double h);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, const std::vector<Pt>& pts);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotDeg);

// Paint the current path and keep it.
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void fillFlat(cairo_t* cr, Rgb c, double alpha = 1.0);
// Soft shading: lighter at y0, the colour in the middle, a little darker at y1.
void fillShaded(cairo_t* cr, Rgb c, double y0, double y1, double alpha = 1.0);
void strokeLine(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// The house look in one call: shaded fill and an outline a shade darker than the fill.
void bold(cairo_t* cr, Rgb c, double y0, double y1, double outline);
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);   // radial, fades out

enum class Font { Bebas, NotoBold, NotoRegular };
void setFontFiles(const std::string& bebas, const std::string& notoBold, const std::string& notoRegular);
// Text centred on (cx, cy); an outline of `outline` width (0 for none) in `outlineColor`.
void text(cairo_t* cr, const std::string& s, double size, double cx, double cy, Rgb color,
          double outline = 0, Rgb outlineColor = kDark, Font font = Font::Bebas);
// Left-aligned text with its baseline at (x, y); returns the advance width.
double textLeft(cairo_t* cr, const std::string& s, double size, double x, double y, Rgb color,
                Font font = Font::Bebas);
double textWidth(cairo_t* cr, const std::string& s, double size, Font font = Font::Bebas);
// The largest size not above `size` at which `s` fits in `maxWidth`.
double fitSize(cairo_t* cr, const std::string& s, double size, double maxWidth, Font font = Font::Bebas);

// A small deterministic random source for textures: the same seed always draws the same picture.
class Rand {
public:
    explicit Rand(unsigned seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    unsigned next();
    double uniform(double lo = 0.0, double hi = 1.0);
    int range(int lo, int hi);   // inclusive

private:
    unsigned state_;
};
unsigned hashString(const std::string& s);

}  // namespace art
