#pragma once
#include "Canvas.h"

#include <string>

// The pieces the interface painters of every screen family share. Buttons are raised tiles with a
// darker lip; the "_s" twin is pressed in (the face drops onto the lip and darkens). Pictures the game
// tints are drawn white with grey shading so the tint gives them their colour. Buttons without a label
// in the game carry their word.
namespace gen {

inline constexpr art::Rgb kLine = art::rgb(200, 202, 208);   // outline of white, tinted pictures

// The canvas's cairo context, size and centre.
struct Measures {
    cairo_t* cr;
    double w, h, cx, cy;
};
inline Measures measure(art::Canvas& c) {
    const double w = c.w(), h = c.h();
    return {c.cr(), w, h, w / 2, h / 2};
}

void whitePanel(cairo_t* cr, double x, double y, double w, double h, double r, double line = 4);
// A raised tile filling the canvas; returns the face rectangle's centre y so callers can place content.
double tile(cairo_t* cr, double w, double h, art::Rgb face, bool pressed, double radius = 26);
void word(cairo_t* cr, const std::string& s, double size, double cx, double cy, double maxWidth,
          art::Rgb color = art::kWhite);
// Icon glyphs ("pause", "play", "note", "home", "cross", "check", ...), drawn in the colour given,
// centred on (cx, cy) within a box of size s.
void glyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, art::Rgb c);
// A round, white icon button that the game may tint: the glyph and word are cut out of the disc.
void cutOutButton(art::Canvas& c, bool pressed, const std::string& glyphName, const std::string& label, bool slash);
// A shuriken fragment (0), a knife fragment (1) or a gem (2).
void fragmentIcon(cairo_t* cr, double cx, double cy, double s, int kind);
void ribbon(cairo_t* cr, double w, double h, art::Rgb c, bool leftTail, bool rightTail);
// A rounded bar with candy stripes, filling the canvas.
void stripedBar(art::Canvas& c, art::Rgb col);

// Painters of looks the menu and the store share.
void whiteCard(art::Canvas& c, int, int, int);      // a white panel filling the canvas
void listShadow(art::Canvas& c, int, int, int);
void thumbFrame(art::Canvas& c, int, int, int);

}  // namespace gen
