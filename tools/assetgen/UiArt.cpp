// Interface pictures. Buttons are raised tiles with a darker lip; the "_s" twin is pressed in (the
// face drops onto the lip and darkens). Pictures the game tints are drawn white with grey shading so
// the tint gives them their colour. Buttons without a label in the game carry their word.
#include "Painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace gen {

using namespace art;

namespace {

constexpr Rgb kLine = rgb(200, 202, 208);   // outline of white, tinted pictures

void whitePanel(cairo_t* cr, double x, double y, double w, double h, double r, double line = 4) {
    roundRect(cr, x + line / 2, y + line / 2, w - line, h - line, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.9, 0.92);
    cairo_set_source(cr, p);
    // The path has to survive the fill because the stroke below follows the same outline. A plain
    // cairo_fill would clear it and the border would vanish.
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so dropping ours here neither breaks the
    // context nor leaks the pattern.
    cairo_pattern_destroy(p);
    if (line > 0) strokeLine(cr, kLine, line);
    cairo_new_path(cr);
}

// A raised tile filling the canvas; returns the face rectangle's centre y so callers can place content.
double tile(cairo_t* cr, double w, double h, Rgb face, bool pressed, double radius = 26) {
    // The lip is 8% of the height but at most 12, and a pressed face sinks three quarters of it. A
    // tile 100 high gets a lip of 8 and a drop of 6; from a height of 150 upwards it is 12 and 9,
    // so a quarter of the lip still shows under a pressed face.
    const double lip = std::min(12.0, h * 0.08), drop = pressed ? lip * 0.75 : 0;
    const Rgb f = pressed ? darken(face, 0.14) : face;
    // The base is drawn first and has the same size as the face, only a full lip lower, ending at
    // h - 3. What the face leaves uncovered at the bottom is the visible lip, so the base must not
    // move with the drop.
    roundRect(cr, 3, 3 + lip, w - 6, h - 6 - lip, radius);
    fillFlat(cr, darken(face, 0.35));
    strokeLine(cr, darken(face, 0.55), 4);
    cairo_new_path(cr);
    roundRect(cr, 3, 3 + drop, w - 6, h - 6 - lip, radius);
    fillShaded(cr, f, 3 + drop, h - lip);
    strokeLine(cr, darken(face, 0.55), 4);
    cairo_new_path(cr);
    // The gloss adds the drop to its y, so it stays fixed to the face, and it is fainter when
    // pressed. It covers roughly the upper third of the face.
    roundRect(cr, 14, 9 + drop, w - 28, (h - lip) * 0.3, radius * 0.6);   // gloss
    fillFlat(cr, kWhite, pressed ? 0.08 : 0.18);
    cairo_new_path(cr);
    // For h = 180 the lip is 12 and the face is 162 high, so this gives 3 + 81 = 84, or 93 when
    // pressed. Callers that place their glyph and word by this value get the pressed shift for
    // free and must not add one of their own.
    return 3 + drop + (h - 6 - lip) / 2;
}

// Only the size passed first goes through fitSize. The 6% value further on is taken from the
// requested size, so it stays 6 for a request of 100 even if fitSize returns something smaller.
void word(cairo_t* cr, const std::string& s, double size, double cx, double cy, double maxWidth, Rgb color = kWhite) {
    text(cr, s, fitSize(cr, s, size, maxWidth), cx, cy, color, size * 0.06, darken(kDark, 0.3));
}

// Icon glyphs, drawn in the colour given, centred on (cx, cy) within a box of size s.
void glyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgb c) {
    // Names are matched one by one, and an unknown name draws nothing and raises no error, so a
    // misspelt glyph shows up only as a bare button. Offsets are fractions of s from the centre.
    // Here the bars cover -0.3 to -0.1 and 0.1 to 0.3, which leaves a gap as wide as a bar.
    if (name == "pause") {
        roundRect(cr, cx - s * 0.3, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
        fillFlat(cr, c);
        roundRect(cr, cx + s * 0.1, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
        fillFlat(cr, c);
    } else if (name == "play") {
        // The triangle reaches 0.38 to the right but only 0.28 to the left. Its centre of mass
        // then lies 0.06 left of cx instead of the 0.11 that equal reaches would give, so it looks
        // centred.
        polygon(cr, {{cx - s * 0.28, cy - s * 0.36}, {cx + s * 0.38, cy}, {cx - s * 0.28, cy + s * 0.36}});
        fillFlat(cr, c);
    } else if (name == "note") {
        circle(cr, cx - s * 0.2, cy + s * 0.25, s * 0.15);
        fillFlat(cr, c);
        circle(cr, cx + s * 0.25, cy + s * 0.15, s * 0.15);
        fillFlat(cr, c);
        // Both stems and the beam are one outline. The stems are 0.1 wide and end at the height of
        // the centre of their own note head, 0.25 and 0.15, so they run into the circles with no
        // gap.
        polygon(cr, {{cx - s * 0.08, cy + s * 0.25}, {cx - s * 0.08, cy - s * 0.3}, {cx + s * 0.37, cy - s * 0.4},
                     {cx + s * 0.37, cy + s * 0.15}, {cx + s * 0.27, cy + s * 0.15}, {cx + s * 0.27, cy - s * 0.22},
                     {cx + s * 0.02, cy - s * 0.15}, {cx + s * 0.02, cy + s * 0.25}});
        fillFlat(cr, c);
    } else if (name == "speaker") {
        polygon(cr, {{cx - s * 0.4, cy - s * 0.14}, {cx - s * 0.18, cy - s * 0.14}, {cx + s * 0.08, cy - s * 0.38},
                     {cx + s * 0.08, cy + s * 0.38}, {cx - s * 0.18, cy + s * 0.14}, {cx - s * 0.4, cy + s * 0.14}});
        fillFlat(cr, c);
        // Two sound waves with radii 0.16 and 0.32 of s, open to the right. The path is cleared
        // before each one because cairo_arc draws a straight line from any current point to the
        // start of the arc.
        for (int k = 1; k <= 2; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.16 * k, -0.8, 0.8);
            strokeLine(cr, c, s * 0.07);
        }
    } else if (name == "home") {
        // The outline goes up and round the doorway, so the door is left out of the shape and not
        // painted over it. That also works in cutOutButton, where colours make no difference and
        // the door stays as part of the disc.
        polygon(cr, {{cx, cy - s * 0.42}, {cx + s * 0.42, cy}, {cx + s * 0.3, cy}, {cx + s * 0.3, cy + s * 0.38},
                     {cx + s * 0.08, cy + s * 0.38}, {cx + s * 0.08, cy + s * 0.12}, {cx - s * 0.08, cy + s * 0.12},
                     {cx - s * 0.08, cy + s * 0.38}, {cx - s * 0.3, cy + s * 0.38}, {cx - s * 0.3, cy}, {cx - s * 0.42, cy}});
        fillFlat(cr, c);
    } else if (name == "gear") {
        // The hub is not drawn here. kSettingBtn paints its own dark circle over the middle after
        // this glyph.
        star(cr, cx, cy, s * 0.44, s * 0.34, 8, 0);
        fillFlat(cr, c);
        circle(cr, cx, cy, s * 0.3);
        fillFlat(cr, c);
    } else if (name == "cross") {
        // Both strokes belong to one path and are drawn by one call, so the crossing is painted
        // once and would not turn darker with a translucent colour.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
        cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
        strokeLine(cr, c, s * 0.16);
    } else if (name == "check") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.32, cy);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.34, cy - s * 0.28);
        strokeLine(cr, c, s * 0.15);
    } else if (name == "reset") {
        cairo_new_path(cr);
        // The arc sweeps 1.8 pi, or 324 degrees, clockwise on screen and leaves a 36 degree gap
        // near the top. It starts at -63 degrees, about 0.14 right of and 0.27 above the centre,
        // which is where the arrowhead is laid over its end.
        cairo_arc(cr, cx, cy, s * 0.3, -M_PI * 0.35, M_PI * 1.45);
        strokeLine(cr, c, s * 0.12);
        polygon(cr, {{cx + s * 0.12, cy - s * 0.48}, {cx + s * 0.38, cy - s * 0.3}, {cx + s * 0.1, cy - s * 0.12}});
        fillFlat(cr, c);
    } else if (name == "trophy") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
        cairo_curve_to(cr, cx + s * 0.3, cy, cx + s * 0.1, cy + s * 0.1, cx, cy + s * 0.1);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.3, cy, cx - s * 0.3, cy - s * 0.38);
        fillFlat(cr, c);
        // The stem starts at 0.08, just above the bottom of the bowl at 0.1, so the two overlap
        // and no seam shows. It ends at 0.28, exactly where the foot begins.
        rect(cr, cx - s * 0.06, cy + s * 0.08, s * 0.12, s * 0.2);
        fillFlat(cr, c);
        rect(cr, cx - s * 0.22, cy + s * 0.28, s * 0.44, s * 0.1);
        fillFlat(cr, c);
    } else if (name == "scroll") {
        roundRect(cr, cx - s * 0.3, cy - s * 0.38, s * 0.6, s * 0.76, s * 0.08);
        fillFlat(cr, c);
        // Four lines of writing, the last one shorter like the end of a paragraph. They differ
        // from the sheet only in colour, so this glyph would lose them if it were drawn with the
        // clear operator, as cutOutButton does.
        for (int k = 0; k < 4; ++k) {
            rect(cr, cx - s * 0.2, cy - s * 0.24 + k * s * 0.14, s * (k == 3 ? 0.25 : 0.4), s * 0.05);
            fillFlat(cr, darken(c, 0.5));
        }
    } else if (name == "grid") {
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) {
                // Squares of 0.32 at a step of 0.4 leave gaps of 0.08 and end at -0.36 + 0.4 +
                // 0.32 = 0.36, so the block is centred on (cx, cy).
                roundRect(cr, cx - s * 0.36 + k * s * 0.4, cy - s * 0.36 + r * s * 0.4, s * 0.32, s * 0.32, s * 0.06);
                fillFlat(cr, c);
            }
    } else if (name == "people") {
        for (int side : {-1, 1}) {
            circle(cr, cx + side * s * 0.17, cy - s * 0.18, s * 0.13);
            fillFlat(cr, c);
            cairo_new_path(cr);
            // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle,
            // and closing the path gives the shoulders a flat base. The radius of 0.22 is larger
            // than the offset of 0.17, so the two figures merge in the middle.
            cairo_arc(cr, cx + side * s * 0.17, cy + s * 0.3, s * 0.22, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillFlat(cr, c);
        }
    } else if (name == "cart") {
        polygon(cr, {{cx - s * 0.42, cy - s * 0.3}, {cx - s * 0.26, cy - s * 0.3}, {cx - s * 0.16, cy - s * 0.18},
                     {cx + s * 0.42, cy - s * 0.18}, {cx + s * 0.3, cy + s * 0.16}, {cx - s * 0.1, cy + s * 0.16}});
        fillFlat(cr, c);
        for (int side : {-1, 1}) {
            // The extra 0.08 moves the wheels to -0.08 and 0.24, which puts them under the basket;
            // the handle sticks out on the left only.
            circle(cr, cx + side * s * 0.16 + s * 0.08, cy + s * 0.32, s * 0.08);
            fillFlat(cr, c);
        }
    } else if (name == "back") {
        polygon(cr, {{cx - s * 0.4, cy}, {cx, cy - s * 0.34}, {cx, cy - s * 0.14}, {cx + s * 0.38, cy - s * 0.14},
                     {cx + s * 0.38, cy + s * 0.14}, {cx, cy + s * 0.14}, {cx, cy + s * 0.34}});
        fillFlat(cr, c);
    } else if (name == "star") {
        star(cr, cx, cy, s * 0.45, s * 0.2, 5, 0);
        fillFlat(cr, c);
    }
    // Glyphs that end with a fill or stroke helper may leave their path behind. Clearing it here
    // lets callers go on to text or a new shape without picking up the glyph's outline.
    cairo_new_path(cr);
}

// A round, white icon button that the game may tint: the glyph and word are cut out of the disc.
void cutOutButton(Canvas& c, bool pressed, const std::string& glyphName, const std::string& label, bool slash) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2, drop = pressed ? 6 : 0;
    // This darker disc never moves. The face lies 6 above it when raised, and the pressed drop of
    // 6 brings the face to the same centre, h / 2 + 5, so it covers the disc and the rim
    // disappears.
    circle(cr, cx, h / 2 + 5, w / 2 - 6);
    fillFlat(cr, rgb(170, 172, 178));
    cairo_new_path(cr);
    circle(cr, cx, h / 2 - 1 + drop, w / 2 - 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const double top = pressed ? 0.82 : 1.0;
    cairo_pattern_add_color_stop_rgb(p, 0, top, top, top);
    cairo_pattern_add_color_stop_rgb(p, 1, top * 0.88, top * 0.88, top * 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // From here on drawing erases. Only the shape counts and the black is ignored, so glyph, word
    // and slash become holes through both discs, and a tint on the white leaves them transparent.
    // The operator stays set on the context, so it has to be put back at the end or later drawing
    // would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    glyph(cr, glyphName, cx, h * 0.42 + drop, w * 0.46, kBlack);
    if (!label.empty()) text(cr, label, w * 0.15, cx, h * 0.74 + drop, kBlack);
    if (slash) {   // "off": the "_s" look of a toggle
        cairo_new_path(cr);
        // The stroke runs from 0.18 to 0.64 of the height, so its middle lies at 0.41, almost on
        // the glyph's centre at 0.42. It adds the same drop, so it moves with the glyph.
        cairo_move_to(cr, cx - w * 0.26, h * 0.18 + drop);
        cairo_line_to(cr, cx + w * 0.26, h * 0.64 + drop);
        strokeLine(cr, kBlack, w * 0.07);
        cairo_new_path(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Kind 2 is the gem and 0 the shuriken shards; any other value falls through to the knife colours.
// Measures are fractions of s about (cx, cy), so the same drawing serves the small icons and the
// loose pieces of kStoreIcon.
void fragmentIcon(cairo_t* cr, double cx, double cy, double s, int kind) {
    if (kind == 2) {   // gem
        polygon(cr, {{cx - s * 0.42, cy - s * 0.12}, {cx - s * 0.22, cy - s * 0.38}, {cx + s * 0.22, cy - s * 0.38},
                     {cx + s * 0.42, cy - s * 0.12}, {cx, cy + s * 0.42}});
        bold(cr, kGem, cy - s * 0.4, cy + s * 0.4, s * 0.05);
        // A smaller translucent kite over the gem body makes the lighter facet. It has to come
        // after the body, which would otherwise cover it.
        polygon(cr, {{cx - s * 0.22, cy - s * 0.12}, {cx, cy - s * 0.36}, {cx + s * 0.22, cy - s * 0.12}, {cx, cy + s * 0.3}});
        fillFlat(cr, kWhite, 0.3);
        cairo_new_path(cr);
        return;
    }
    // Fragments: two broken shards of a shuriken blade or a knife blade.
    const Rgb col = kind == 0 ? kShuriken : kKnife;
    polygon(cr, {{cx - s * 0.4, cy + s * 0.3}, {cx - s * 0.1, cy - s * 0.42}, {cx + s * 0.06, cy - s * 0.05},
                 {cx - s * 0.12, cy + s * 0.36}});
    bold(cr, col, cy - s * 0.4, cy + s * 0.4, s * 0.05);
    polygon(cr, {{cx + s * 0.02, cy + s * 0.4}, {cx + s * 0.18, cy - s * 0.1}, {cx + s * 0.42, cy - s * 0.32},
                 {cx + s * 0.34, cy + s * 0.16}});
    // The second shard is a little lighter, so the two stay apart to the eye where their edges
    // come close.
    bold(cr, lighten(col, 0.15), cy - s * 0.4, cy + s * 0.4, s * 0.05);
    // Only the shuriken shard gets the dark dot; the knife shards are the same shapes in another
    // colour.
    if (kind == 0) {
        circle(cr, cx - s * 0.12, cy, s * 0.07);
        fillFlat(cr, kDark);
    }
    cairo_new_path(cr);
}

// The result is a mostly black sheet whose alpha is thinned, not replaced, inside the holes.
// Drawing goes in three steps that must keep their order: dim everything, cut with DEST_OUT, then
// go back to OVER for the outlines.
void spotlights(Canvas& c, const std::vector<std::array<double, 4>>& holes) {
    // A dim sheet with soft-edged holes over what the player must tap (x, y from the bottom, w, h).
    cairo_t* cr = c.cr();
    const double H = c.h();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (const auto& hole : holes) {
        // Six nested shapes, from 30 units larger than the hole down to its exact size, each take
        // away a quarter of the alpha that is left. The outer band is cut once, 0.9 to 0.675, and
        // the hole itself six times, to about 0.16, so the target keeps a slight shade.
        for (int k = 0; k < 6; ++k) {   // feathered edge
            const double grow = (5 - k) * 6;
            // A hole is given by its centre with y measured from the bottom, while cairo wants the
            // top left corner with y pointing down. With H 2208, y 185 and height 200 the top edge
            // is 2208 - 185 - 100 = 1923. The radius grows with the shape, so the feather is
            // equally wide round the corners.
            roundRect(cr, hole[0] - hole[2] / 2 - grow, H - hole[1] - hole[3] / 2 - grow, hole[2] + 2 * grow,
                      hole[3] + 2 * grow, 30 + grow);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_fill(cr);
        }
    }
    // Without this the outlines below would erase the sheet instead of being painted on it.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The outlines get a loop of their own after the last cut, because a hole's feather reaches 30
    // units out and could wipe part of a neighbour's outline. An 8 wide stroke on a path 8 outside
    // the hole covers 4 to 12 units beyond its edge.
    for (const auto& hole : holes) {
        roundRect(cr, hole[0] - hole[2] / 2 - 8, H - hole[1] - hole[3] / 2 - 8, hole[2] + 16, hole[3] + 16, 34);
        strokeLine(cr, kKnife, 8, 0.9);
        cairo_new_path(cr);
    }
}

// The tails are drawn first and the body over them. For h = 100 a tail is 60 long, its shape
// reaches x = 70 and the body starts at 36, so the join is hidden while the notch at x = 27 stays
// visible. Tails also start lower and end lower than the body, which makes them look folded behind
// it.
void ribbon(cairo_t* cr, double w, double h, Rgb c, bool leftTail, bool rightTail) {
    const double tail = h * 0.6;
    if (leftTail) {
        polygon(cr, {{4, h * 0.25}, {tail + 10, h * 0.25}, {tail + 10, h - 6}, {4, h - 6}, {tail * 0.45, h * 0.62}});
        bold(cr, darken(c, 0.25), h * 0.25, h, 4);
    }
    if (rightTail) {
        polygon(cr, {{w - 4, h * 0.25}, {w - tail - 10, h * 0.25}, {w - tail - 10, h - 6}, {w - 4, h - 6},
                     {w - tail * 0.45, h * 0.62}});
        bold(cr, darken(c, 0.25), h * 0.25, h, 4);
    }
    // A side without a tail starts 4 from the edge instead. With w = 600, h = 100 and both tails
    // the body runs from 36 to 564, so its width is 600 - 36 - 36 = 528.
    roundRect(cr, leftTail ? tail * 0.6 : 4, 6, w - (leftTail ? tail * 0.6 : 4) - (rightTail ? tail * 0.6 : 4), h * 0.74, 10);
    bold(cr, c, 6, h * 0.8, 4);
}

}  // namespace

// One case per picture id, with measures taken from the canvas, so the table that sets the size
// also sets the layout. An id without a case leaves the canvas untouched. The last argument is
// read by kStoreIcon alone, and there `pressed` is not a button state. Shapes are painted back to
// front, so moving lines within a case changes what covers what.
void paintUi(Canvas& c, int ui, int pressed, int item) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2, cy = h / 2;
    // Exactly 1 counts as pressed; the sizes 2 and 3 of kStoreIcon do not.
    const bool down = pressed == 1;
    switch (ui) {
        // ---- In-game ----
        case kTopBarBg: {
            // The shape starts 40 outside the canvas at the left, right and top, so those edges
            // are never seen. Its bottom lies at h - 10, and of the 50 radius corners only the
            // last 10 units across appear on the canvas.
            roundRect(cr, -40, -40, w + 80, h + 30, 50);
            fillShaded(cr, rgb(56, 60, 70), 0, h, 0.92);
            cairo_new_path(cr);
            rect(cr, 0, h - 22, w, 8);
            fillFlat(cr, kKnife, 0.9);
            cairo_new_path(cr);
            roundRect(cr, 20, 20, 250, h - 60, 30);   // stage plate
            fillFlat(cr, kWhite, 0.08);
            cairo_new_path(cr);
            break;
        }
        case kProgressBg:
            roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
            fillShaded(cr, rgb(40, 42, 48), 0, h);
            strokeLine(cr, rgb(20, 20, 24), 4);
            cairo_new_path(cr);
            break;
        case kProgressFull:
        case kStageBar: {
            const Rgb col = ui == kProgressFull ? kKnife : kShuriken;
            roundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
            fillShaded(cr, col, 4, h - 4);
            cairo_save(cr);
            // The clip takes the bar's outline from the current path, so it must come before the
            // first stripe replaces it. A clip can only shrink, and the saved state is what brings
            // back the full canvas afterwards.
            cairo_clip(cr);
            // Stripes are 16 wide, repeat every 36 and lean right by the full height. Starting at
            // -h lets the first ones reach into the upper left part of the bar, which would stay
            // bare if x began at 0.
            for (double x = -h; x < w; x += 36) {   // candy stripes
                polygon(cr, {{x, h}, {x + 16, h}, {x + 16 + h, 0}, {x + h, 0}});
                fillFlat(cr, kWhite, 0.18);
            }
            cairo_restore(cr);
            cairo_new_path(cr);
            break;
        }
        case kMoveFlag:
        case kEndFlag: {
            const bool end = ui == kEndFlag;
            roundRect(cr, 4, 4, 7, h - 8, 3);
            bold(cr, kPanel, 4, h, 3);
            // One polygon serves both flags. For the end flag the right side runs from 6 to 0.55 h
            // and makes a rectangle; for the move flag the third point falls back to the pole,
            // which leaves a pennant with its tip at height 20.
            polygon(cr, {{11, 6}, {w - 4, 6.0 + (end ? 0 : 14)}, {end ? w - 4 : 11, end ? h * 0.55 : h * 0.5}, {11, h * 0.55}});
            if (end) {
                bold(cr, kWhite, 6, h * 0.55, 3);
                // Cells with an odd r + k turn dark, 8 of the 16, over the white cloth painted
                // before. The cells start at x = 12 and four of them take up w - 16, so the last
                // ends at w - 4 with the cloth.
                for (int r = 0; r < 4; ++r)
                    for (int k = 0; k < 4; ++k)
                        if ((r + k) % 2) {
                            rect(cr, 12 + k * (w - 16) / 4, 7 + r * (h * 0.55 - 7) / 4, (w - 16) / 4, (h * 0.55 - 7) / 4);
                            fillFlat(cr, kDark);
                        }
            } else {
                bold(cr, kGem, 6, h * 0.55, 3);
            }
            cairo_new_path(cr);
            break;
        }
        case kPauseBtn:
            // The value tile returns is not used, because glyph and word sit above and below the
            // face's centre at fractions of the height. That is why both add their own 7 when
            // pressed. kSettingBtn and kXBtn work the same way.
            tile(cr, w, h, kShuriken, down, 30);
            glyph(cr, "pause", cx, h * 0.4 + (down ? 7 : 0), w * 0.55, kWhite);
            word(cr, "PAUSE", 26, cx, h * 0.76 + (down ? 7 : 0), w * 0.8);
            break;
        case kBossIcon: {
            glow(cr, cx, cy, w / 2, kGem, 0.6);
            star(cr, cx, cy, w * 0.47, w * 0.36, 12, 0);
            bold(cr, kGem, 0, h, 5);
            circle(cr, cx, cy - 14, 54);
            bold(cr, kPanel, cy - 68, cy + 40, 4);
            for (int side : {-1, 1}) {
                circle(cr, cx + side * 22, cy - 16, 14);
                fillFlat(cr, kDark);
            }
            // The jaw starts at cy + 28 while the skull circle ends at cy + 40, so the two overlap
            // by 12 and read as one head.
            roundRect(cr, cx - 30, cy + 28, 60, 22, 6);
            bold(cr, kPanel, cy + 28, cy + 50, 4);
            word(cr, "BOSS", 48, cx, cy + 76, w * 0.6);
            break;
        }
        case kNoticeBg:
            roundRect(cr, 6, 6, w - 12, h - 12, 30);
            fillShaded(cr, kPanel, 6, h);
            strokeLine(cr, kDark, 6);
            cairo_new_path(cr);
            roundRect(cr, 22, 22, w - 44, h - 44, 20);
            strokeLine(cr, kPanelWarm, 5);
            cairo_new_path(cr);
            break;
        case kPausePanel:
            roundRect(cr, 4, 4, w - 8, h - 8, 34);
            fillShaded(cr, rgb(60, 64, 76), 4, h);
            strokeLine(cr, rgb(30, 30, 36), 6);
            cairo_new_path(cr);
            roundRect(cr, 16, 16, w - 32, h - 32, 26);
            strokeLine(cr, kKnife, 3, 0.7);
            cairo_new_path(cr);
            break;
        // The two toggles pass the pressed state twice, so their second picture is both sunk and
        // struck through. Home is no toggle and passes false for the slash.
        case kPauseBgm: cutOutButton(c, down, "note", "MUSIC", down); break;
        case kPauseSfx: cutOutButton(c, down, "speaker", "SOUND", down); break;
        case kPauseHome: cutOutButton(c, down, "home", "HOME", false); break;
        case kPauseResume: {
            const double y = tile(cr, w, h, kShuriken, down);
            glyph(cr, "play", 80, y, 70, kWhite);
            // Shifting the word by 40 and limiting it to w - 180 keeps it between x = 130 and w -
            // 50 for any width. The glyph ends near x = 107, so the two cannot meet if the limit
            // is respected.
            word(cr, "RESUME", 90, cx + 40, y + 4, w - 180);
            break;
        }
        case kAdsIcon:
            roundRect(cr, 10, 26, w - 20, h - 50, 20);
            bold(cr, kDark, 26, h - 24, 5);
            glyph(cr, "play", cx, cy + 2, 70, kKnife);
            break;
        case kBonusShuriken:
        case kBonusKnife: {
            const Rgb face = ui == kBonusShuriken ? kShuriken : kKnife;
            tile(cr, w, h, face, down);
            roundRect(cr, 22, 18 + (down ? 8 : 0), w - 44, 82, 18);   // the strip the amount sits on
            fillFlat(cr, kBlack, 0.18);
            cairo_new_path(cr);
            roundRect(cr, 60, h - 124 + (down ? 8 : 0), w - 120, 70, 30);   // where the multiplier goes
            fillFlat(cr, kWhite, 0.35);
            cairo_new_path(cr);
            break;
        }
        case kResultMenuBtn: {
            const double y = tile(cr, w, h, kGem, down);
            word(cr, "UPGRADE", 100, cx, y + 4, w - 60);
            break;
        }
        case kMoreGamesBtn:
        case kVideoBtn:
        case kSocialBtn: {
            // Face, glyph and word are chosen by three chains that test the same ids in the same
            // way. A further button in this group needs a branch in each of them, or it will end
            // up with the social look.
            const Rgb face = ui == kMoreGamesBtn ? kShuriken : ui == kVideoBtn ? kGem : rgb(70, 110, 190);
            const double y = tile(cr, w, h, face, down, 30);
            glyph(cr, ui == kMoreGamesBtn ? "grid" : ui == kVideoBtn ? "play" : "people", cx, y - 14, 64, kWhite);
            word(cr, ui == kMoreGamesBtn ? "MORE GAMES" : ui == kVideoBtn ? "VIDEO" : "SOCIAL", 30, cx, y + 40, w - 24);
            break;
        }

        // ---- Menu scene ----
        case kShopBtn: {
            const double y = tile(cr, w, h, kGem, down);
            glyph(cr, "cart", 66, y, 74, kWhite);
            word(cr, "SHOP", 96, cx + 42, y + 4, w - 176);
            break;
        }
        // Both ids share the drawing because glyph size, word size and positions follow w and h. A
        // change here alters both start buttons.
        case kStartBtn2:
        case kStartBtn: {
            const double y = tile(cr, w, h, kShuriken, down);
            glyph(cr, "play", w * 0.2, y, h * 0.45, kWhite);
            word(cr, "START", h * 0.6, cx + w * 0.06, y + 4, w * 0.6);
            break;
        }
        case kSettingBtn:
            tile(cr, w, h, kDark, down, 28);
            glyph(cr, "gear", cx, h * 0.42 + (down ? 7 : 0), w * 0.56, kWhite);
            // This is the hole of the gear, painted in the tile's base colour. It must follow the
            // glyph and repeat its centre, pressed shift included.
            circle(cr, cx, h * 0.42 + (down ? 7 : 0), w * 0.1);
            fillFlat(cr, kDark);
            cairo_new_path(cr);
            word(cr, "SETTING", 22, cx, h * 0.78 + (down ? 7 : 0), w * 0.8);
            break;
        case kRateImage:
            for (int k = 0; k < 3; ++k) {
                star(cr, 22 + k * 33, cy - 12 + (k == 1 ? -8 : 0), 20, 9, 5, 0);
                bold(cr, kKnife, 0, h, 3);
            }
            word(cr, "RATE", 40, cx, cy + 30, w - 10);
            break;
        case kHill: {
            cairo_new_path(cr);
            cairo_move_to(cr, 4, h - 4);
            cairo_curve_to(cr, 40, 40, w - 40, 40, w - 4, h - 4);
            cairo_close_path(cr);
            bold(cr, rgb(120, 180, 90), 40, h, 5);
            for (int k = 0; k < 9; ++k) {   // grass tufts
                const double x = 50 + k * (w - 100) / 8;
                // The tufts follow a sine that comes close to the hill's curve instead of solving
                // it. For h = 200 the curve peaks at y = 79 and the sine gives 73; a tuft there
                // spans 65 to 87, so its roots lie in the green and its tips stand out. If the
                // curve changes, the factor 0.82 has to be matched again.
                const double y = h - 4 - (h - 50) * std::sin(M_PI * (x - 4) / (w - 8)) * 0.82;
                polygon(cr, {{x - 12, y + 14}, {x - 4, y - 6}, {x, y + 10}, {x + 6, y - 8}, {x + 12, y + 14}});
                fillFlat(cr, rgb(90, 150, 70));
            }
            cairo_new_path(cr);
            break;
        }
        case kRibbonLeft: ribbon(cr, w, h, kShuriken, true, false); break;
        case kRibbonRight: ribbon(cr, w, h, kKnife, false, true); break;
        case kListBox:
            roundRect(cr, 4, 4, w - 8, h - 8, 40);
            fillShaded(cr, kPanelWarm, 4, h);
            strokeLine(cr, darken(kPanelWarm, 0.45), 6);
            cairo_new_path(cr);
            // The inner panel begins at 120 and leaves a plain band above it, while the other
            // three sides keep a margin of 20.
            roundRect(cr, 20, 120, w - 40, h - 140, 30);
            fillFlat(cr, darken(kPanelWarm, 0.08));
            cairo_new_path(cr);
            break;
        case kListTop:
            roundRect(cr, 2, 4, w - 4, h - 8, 24);
            fillShaded(cr, kDark, 4, h - 4);
            strokeLine(cr, darken(kDark, 0.5), 4);
            cairo_new_path(cr);
            break;
        case kTypeBtn:
            // Raised or pressed, the panel ends at h - 2. The pressed one only starts 6 higher, so
            // twins shown side by side stay level at the bottom.
            whitePanel(cr, 2, 2 + (down ? 0 : 6), w - 4, h - 4 - (down ? 0 : 6), 22);
            if (!down) {   // the selected look is the pressed twin: lit, without the dim top
                roundRect(cr, 6, 10, w - 12, 12, 6);
                fillFlat(cr, rgb(190, 190, 196));
                cairo_new_path(cr);
            }
            break;
        case kTypeIconShuriken: {   // white, tinted by the game
            star(cr, cx, cy, 33, 11, 4, 0);
            fillFlat(cr, kWhite);
            circle(cr, cx, cy, 7);
            // The centre is erased rather than painted, since a painted dot on a white icon would
            // take the tint too. The operator is set after the white fill and put back straight
            // after the hole.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            break;
        }
        case kTypeIconKnife:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The knife is drawn upright about the origin, and the turn of 45 degrees points its
            // tip to the upper right. Translating first makes it turn about the canvas centre; the
            // other order would swing the whole icon away from it.
            cairo_rotate(cr, M_PI / 4);
            polygon(cr, {{0, -34}, {9, -6}, {-9, -6}});
            fillFlat(cr, kWhite);
            rect(cr, -14, -7, 28, 6);
            fillFlat(cr, kWhite);
            roundRect(cr, -5, -1, 10, 30, 4);
            fillFlat(cr, kWhite);
            cairo_restore(cr);
            // cairo_restore brings back the transform but not the path, so the last shape has to
            // be cleared separately.
            cairo_new_path(cr);
            break;
        case kTypeIconEtc:
            polygon(cr, {{cx - 30, cy - 8}, {cx - 16, cy - 28}, {cx + 16, cy - 28}, {cx + 30, cy - 8}, {cx, cy + 30}});
            fillFlat(cr, kWhite);
            cairo_new_path(cr);
            break;
        case kNewIcon:
            circle(cr, cx, cy, w / 2 - 3);
            bold(cr, kGem, 0, h, 3);
            word(cr, "N", 40, cx, cy + 2, w);
            break;
        case kComingSoon:
            whitePanel(cr, 0, 0, w, h, 30);
            for (double x = -h; x < w; x += 60) {
                polygon(cr, {{x, h - 6}, {x + 26, h - 6}, {x + 26 + h - 12, 6}, {x + h - 12, 6}});
                fillFlat(cr, rgb(220, 220, 226), 0.6);
            }
            text(cr, "COMING SOON", 90, cx, cy + 4, rgb(150, 150, 156));
            break;
        case kBarBg:
        case kStoreListBg:
            whitePanel(cr, 0, 0, w, h, 30);
            break;
        case kBarShadow:
        case kStoreListShadow:
            roundRect(cr, 8, 14, w - 16, h - 16, 34);
            fillFlat(cr, kBlack, 0.22);
            cairo_new_path(cr);
            break;
        case kThumbBg:
        case kStoreThumbBg:
            whitePanel(cr, 0, 0, w, h, 30);
            roundRect(cr, 16, 16, w - 32, h - 32, 20);
            strokeLine(cr, rgb(214, 214, 220), 4);
            cairo_new_path(cr);
            break;
        case kBarBtn:
            // White so the menu's tint colours it; the price label sits on it.
            whitePanel(cr, 2, 12, w - 4, h - 14, 30);
            // Two panels of almost the same size make the button. The back one ends at h - 2 and
            // the face at h - 14, which shows 12 units of lip; pressed, the face moves down by 10
            // and leaves 2.
            whitePanel(cr, 2, 2 + (down ? 10 : 0), w - 4, h - 16, 30);
            if (down) {
                // The shade is plain black at 12%, so the pressed look darkens whatever colour the
                // tint gives and adds none of its own.
                roundRect(cr, 4, 12, w - 8, h - 20, 28);
                fillFlat(cr, kBlack, 0.12);
                cairo_new_path(cr);
            }
            break;
        case kPowerIcon:
            cairo_save(cr);   // a sword: damage
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, M_PI / 4);
            // Blade, guard and grip together run from -21 to 21, so the sword turns about its
            // middle and stays centred in the icon.
            polygon(cr, {{0, -21}, {5, -14}, {5, 6}, {-5, 6}, {-5, -14}});
            bold(cr, rgb(196, 204, 214), -21, 6, 2.5);
            roundRect(cr, -11, 5, 22, 5, 2);
            bold(cr, kGem, 5, 10, 2);
            roundRect(cr, -3, 10, 6, 11, 2);
            bold(cr, kDark, 10, 21, 2);
            cairo_restore(cr);
            break;
        case kCountIcon:
            // Three bars stacked upwards, each 5 further right and 8 higher than the one before.
            // They are 12 high, so each covers 4 units of the previous one, and the drawing order
            // makes the top bar the front one.
            for (int k = 0; k < 3; ++k) {
                roundRect(cr, 6 + k * 5, 24 - k * 8, 26, 12, 4);
                bold(cr, kShuriken, 24 - k * 8, 36 - k * 8, 2);
            }
            break;
        case kXIcon: glyph(cr, "cross", cx, cy, w, kDark); break;
        case kSpeedIcon:
            // Each chevron is 12 wide and they are 12 apart, so the back corners of one stand at
            // the x of the previous one's tip.
            for (double k = 0; k < 3; ++k) {
                polygon(cr, {{6 + k * 12, 8}, {18 + k * 12, cy}, {6 + k * 12, h - 8}, {12 + k * 12, cy}});
                bold(cr, kGem, 8, h - 8, 2);
            }
            break;
        case kLockIcon:
            cairo_new_path(cr);
            // The upper half of a circle makes the shackle. It ends at y = 38, below the top of
            // the body at 36, and the body is drawn later, so the open ends are hidden.
            cairo_arc(cr, cx, 38, 20, M_PI, 2 * M_PI);
            strokeLine(cr, kPanel, 10);
            cairo_new_path(cr);
            roundRect(cr, 16, 36, w - 32, h - 42, 10);
            bold(cr, kKnife, 36, h, 4);
            circle(cr, cx, 58, 7);
            fillFlat(cr, kDark);
            rect(cr, cx - 3, 58, 6, 14);
            fillFlat(cr, kDark);
            cairo_new_path(cr);
            break;
        case kNewLight:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // Scaling x by w / h turns the round glow of radius h / 2 into an ellipse that reaches
            // w / 2 sideways and fills the canvas. The centre is moved to the origin before this,
            // so the scale does not displace it. kLightBar uses the same steps.
            cairo_scale(cr, w / h, 1);
            glow(cr, 0, 0, h / 2, rgb(255, 205, 90), 0.9);
            cairo_restore(cr);
            break;
        case kResetBtn: {
            const double y = tile(cr, w, h, kGem, down, 24);
            glyph(cr, "reset", cx, y - 12, 50, kWhite);
            word(cr, "RESET", 24, cx, y + 26, w - 16);
            break;
        }

        // ---- Stage select ----
        case kStageBg:
            roundRect(cr, 4, 4, w - 8, h - 8, 40);
            fillShaded(cr, kPanel, 4, h);
            strokeLine(cr, kPanelWarm, 8);
            cairo_new_path(cr);
            for (int k = 0; k < 4; ++k) {   // lines between the wheel's slots, 200 apart about the middle
                // The offsets are -300, -100, 100 and 300 from the middle, which frames three
                // slots with the centre one lying on the middle of the picture. Taking off 1.5
                // centres the 3 thick line on its position.
                rect(cr, 40, h / 2 - 300 + k * 200 - 1.5, w - 80, 3);
                fillFlat(cr, kPanelWarm);
            }
            cairo_new_path(cr);
            break;
        case kStageSelectBg:
            roundRect(cr, 4, 4, w - 8, h - 8, 40);
            fillFlat(cr, kKnife, 0.35);
            strokeLine(cr, kKnife, 6);
            cairo_new_path(cr);
            break;
        case kStageArrow:
            polygon(cr, {{cx, 8}, {w - 10, h - 10}, {10, h - 10}});
            bold(cr, kShuriken, 8, h - 10, 5);
            break;
        case kGetKnifeIcon:
        case kGetShurikenIcon: {
            circle(cr, cx, cy, w / 2 - 4);
            bold(cr, ui == kGetKnifeIcon ? kKnife : kShuriken, 0, h, 4);
            const int weapon = ui == kGetKnifeIcon ? 11 : 0;
            // The weapon is painted on a canvas of its own and then copied in, so paintWeapon can
            // work at the size given here and this case only has to scale it.
            Canvas icon(weapon == 11 ? 40 : 96, weapon == 11 ? 100 : 96);
            paintWeapon(icon, weapon, 0, 0);
            // Finishes any pending drawing on the temporary surface before it is read as a source.
            cairo_surface_flush(icon.surface());
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            if (weapon == 11) cairo_rotate(cr, M_PI / 4);
            // The longer side is brought to 66 units. The 40 by 100 knife gets 0.66 and becomes
            // 26.4 by 66; the 96 by 96 shuriken gets 0.6875.
            const double s = 66.0 / std::max(icon.w(), icon.h());
            cairo_scale(cr, s, s);
            // The offset of half the size puts the middle of the weapon on the origin, which is
            // the centre of the disc by now. It is given in unscaled units because the scale is
            // already set.
            cairo_set_source_surface(cr, icon.surface(), -icon.w() / 2.0, -icon.h() / 2.0);
            cairo_paint(cr);
            cairo_restore(cr);
            break;
        }
        case kStageBotBg:
            // The shape runs 60 below the canvas, as much as its corner radius, so the lower
            // corners fall outside and only the top ones look round.
            roundRect(cr, 0, 0, w, h + 60, 60);
            fillShaded(cr, kPanelWarm, 0, h);
            cairo_new_path(cr);
            rect(cr, 0, 0, w, 6);
            fillFlat(cr, darken(kPanelWarm, 0.2));
            cairo_new_path(cr);
            break;
        case kStageBarBg:
            roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
            fillFlat(cr, kWhite);
            strokeLine(cr, kLine, 4);
            cairo_new_path(cr);
            break;
        case kScoreBoard:
            polygon(cr, {{cx - 16, h - 4}, {cx + 16, h - 4}, {cx, h - 22}});
            fillFlat(cr, kDark);
            roundRect(cr, 4, 4, w - 8, h - 26, 22);
            fillShaded(cr, kPanel, 4, h - 22);
            strokeLine(cr, kDark, 5);
            cairo_new_path(cr);
            break;
        case kFinalIcon:
        case kFinalClearIcon: {
            const bool clear = ui == kFinalClearIcon;
            star(cr, cx, cy, w / 2 - 4, w * 0.22, 5, 0);
            bold(cr, clear ? kKnife : rgb(150, 150, 160), 0, h, 4);
            if (clear) glyph(cr, "check", cx, cy + 4, 44, kWhite);
            else {
                circle(cr, cx, cy + 4, 14);
                fillFlat(cr, kDark);
                cairo_new_path(cr);
            }
            break;
        }

        // ---- Upgrade reset ----
        case kResetBase:
            whitePanel(cr, 0, 0, w, h, 30);
            break;
        case kResetLeft:
            roundRect(cr, 3, 3, w - 6, h - 6, 24);
            fillShaded(cr, kPanel, 0, h);
            strokeLine(cr, kPanelWarm, 4);
            cairo_new_path(cr);
            break;
        case kPremiumIcon:
        case kNormalIcon: {
            const bool premium = ui == kPremiumIcon;
            glyph(cr, "reset", cx, cy, 90, premium ? kKnife : kShuriken);
            if (premium) {
                star(cr, cx + 42, 22, 18, 8, 5, 0);
                bold(cr, kGem, 4, 40, 2);
            }
            break;
        }
        case kBadgeLeft:
        case kBadgeRight: {   // the two halves of one price tag
            const bool left = ui == kBadgeLeft;
            const Rgb col = left ? kShuriken : kGem;
            // The straight side of each half lies right on the canvas edge, x = w for the left and
            // x = 0 for the right, so the two meet without a gap when placed side by side. The
            // points face outwards.
            if (left) polygon(cr, {{4, cy}, {36, 6}, {w, 6}, {w, h - 6}, {36, h - 6}});
            else polygon(cr, {{0, 6}, {w - 36, 6}, {w - 4, cy}, {w - 36, h - 6}, {0, h - 6}});
            bold(cr, col, 6, h - 6, 4);
            circle(cr, left ? 34 : w - 34, cy, 8);
            fillFlat(cr, kWhite);
            cairo_new_path(cr);
            break;
        }
        case kBtnPremium: tile(cr, w, h, kKnife, down); break;
        case kBtnNormal: tile(cr, w, h, kPanelWarm, down); break;
        case kSettingLine:
            roundRect(cr, 0, 1, w, h - 2, 3);
            fillFlat(cr, rgb(150, 150, 156));
            cairo_new_path(cr);
            break;
        case kBtnRank:
        case kBtnCredit: {
            const bool rank = ui == kBtnRank;
            const double y = tile(cr, w, h, rank ? kKnife : kShuriken, down);
            glyph(cr, rank ? "trophy" : "scroll", 80, y, 90, kWhite);
            word(cr, rank ? "RANK" : "CREDIT", 90, cx + 40, y + 4, w - 170);
            break;
        }

        // ---- Store ----
        case kStoreRibbonShuriken: ribbon(cr, w, h, kShuriken, true, true); break;
        case kStoreRibbonKnife: ribbon(cr, w, h, kKnife, true, true); break;
        case kStoreIcon: {   // a pouch, a sack, a chest of fragments: `pressed` carries the size 1-3 here
            const int level = pressed, kind = item;
            const Rgb col = kind == 0 ? kShuriken : kKnife;
            // The glow grows with the size: radius 84, 98 and 112 for levels 1 to 3.
            glow(cr, cx, cy + 10, 70 + level * 14, col, 0.45);
            if (level < 3) {
                // The bag is drawn upwards from its bottom at h - 12, so the small and the large
                // one stand on the same line. Up to the top of the neck they measure 140 * s,
                // which is 98 and 133.
                const double s = level == 1 ? 0.7 : 0.95, bx = cx - 20, by = h - 12;
                cairo_new_path(cr);   // the bag, tied at the neck
                cairo_move_to(cr, bx - 22 * s, by - 112 * s);
                cairo_curve_to(cr, bx - 95 * s, by - 70 * s, bx - 80 * s, by, bx, by);
                cairo_curve_to(cr, bx + 80 * s, by, bx + 95 * s, by - 70 * s, bx + 22 * s, by - 112 * s);
                cairo_close_path(cr);
                bold(cr, rgb(186, 132, 80), by - 112 * s, by, 4);
                polygon(cr, {{bx - 30 * s, by - 140 * s}, {bx + 30 * s, by - 140 * s}, {bx + 16 * s, by - 108 * s},
                             {bx - 16 * s, by - 108 * s}});
                bold(cr, rgb(186, 132, 80), by - 140 * s, by - 108 * s, 4);
                // The tie lies over the place where the flared top, ending at -108 s, overlaps the
                // body, which starts at -112 s. It has to be drawn after both to hide the join.
                roundRect(cr, bx - 26 * s, by - 118 * s, 52 * s, 12 * s, 6 * s);
                bold(cr, kGem, by - 118 * s, by - 106 * s, 3);
                fragmentIcon(cr, bx, by - 50 * s, 64 * s, kind);
                // Level 1 puts two loose pieces beside the bag and level 2 three, 26 apart, with
                // the odd ones raised by 22.
                for (int k = 0; k < level + 1; ++k) fragmentIcon(cr, cx + 50 + k * 26, h - 30 - (k % 2) * 22, 52, kind);
            } else {
                // The five pieces come before the chest, so its front covers their lower parts and
                // they seem to stick out of it. Their centres stay within 64 of the middle, inside
                // the chest's half width of 90.
                for (int k = 0; k < 5; ++k) fragmentIcon(cr, cx - 64 + k * 32, 62 - (k % 2) * 16, 56, kind);
                roundRect(cr, cx - 90, 70, 180, 90, 12);   // the chest
                bold(cr, rgb(170, 104, 56), 70, 160, 5);
                rect(cr, cx - 90, 96, 180, 12);
                fillFlat(cr, kKnife);
                strokeLine(cr, darken(kKnife, 0.4), 3);
                cairo_new_path(cr);
                roundRect(cr, cx - 16, 92, 32, 30, 6);
                bold(cr, kKnife, 92, 122, 3);
                star(cr, w - 36, 30, 20, 8, 4, 0);
                fillFlat(cr, kWhite);
                cairo_new_path(cr);
            }
            break;
        }
        case kBackBtn: {
            const double y = tile(cr, w, h, kDark, down);
            glyph(cr, "back", 80, y, 80, kWhite);
            word(cr, "BACK", 100, cx + 40, y + 4, w - 160);
            break;
        }
        case kBackShadow:
            roundRect(cr, 6, 12, w - 12, h - 12, 34);
            fillFlat(cr, kBlack, 0.25);
            cairo_new_path(cr);
            break;

        // ---- New weapon reveal ----
        case kNewBar:
            rect(cr, 0, 30, w, h - 60);
            fillFlat(cr, kWhite);
            cairo_new_path(cr);
            // The two grey lines lie inside the white bar, from 30 to 40 and from h - 40 to h -
            // 30. The 30.0 has to be a double, because a braced list in a range-for needs one
            // common type and h is a double.
            for (double y : {30.0, h - 40}) {
                rect(cr, 0, y, w, 10);
                fillFlat(cr, rgb(210, 210, 216));
            }
            cairo_new_path(cr);
            break;
        case kRayLight:
            // Sixteen wedges, one every 22.5 degrees. Each is 0.2 radians wide, about 11.5
            // degrees, so light and gap are nearly equal.
            for (int k = 0; k < 16; ++k) {
                const double a = k * M_PI / 8;
                polygon(cr, {{cx, cy}, {cx + 500 * std::cos(a - 0.1), cy + 500 * std::sin(a - 0.1)},
                             {cx + 500 * std::cos(a + 0.1), cy + 500 * std::sin(a + 0.1)}});
                // The gradient is centred on the picture and fades to nothing at 500, the length
                // of the wedges, so a ray has no visible end on a canvas large enough to show it.
                cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 500);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.8);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
            break;
        case kLightBar: {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, w / h, 1);
            glow(cr, 0, 0, h / 2, kWhite, 0.9);
            cairo_restore(cr);
            break;
        }

        // ---- Shared ----
        case kPixel:
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            break;
        case kIconShuriken: fragmentIcon(cr, cx, cy, w, 0); break;
        case kIconKnife: fragmentIcon(cr, cx, cy, w, 1); break;
        case kIconGem: fragmentIcon(cr, cx, cy, w, 2); break;
        case kMoneyBar:
            roundRect(cr, 2, 6, w - 4, h - 12, (h - 12) / 2);
            fillFlat(cr, kWhite);
            strokeLine(cr, kLine, 3);
            cairo_new_path(cr);
            roundRect(cr, 40, h * 0.5, w - 60, h * 0.25, 6);
            fillFlat(cr, kBlack, 0.1);
            cairo_new_path(cr);
            break;
        case kPopupBase:
            whitePanel(cr, 0, 0, w, h, 24, 3);
            break;
        case kPopupTop:
            // Clip first: cairo_clip consumes the current path.
            cairo_save(cr);
            rect(cr, 0, 0, w, h);
            cairo_clip(cr);
            // The panel goes on 60 below the canvas, so its lower corners are cut off. The bottom
            // edge stays straight and full width, and the grey strip below closes it.
            roundRect(cr, 2, 2, w - 4, h + 60, 46);
            fillShaded(cr, rgb(238, 238, 240), 0, h);
            cairo_restore(cr);
            cairo_new_path(cr);
            rect(cr, 0, h - 12, w, 12);
            fillFlat(cr, rgb(190, 190, 194));
            cairo_new_path(cr);
            break;
        case kXBtn:
            tile(cr, w, h, kDark, down, 30);
            glyph(cr, "cross", cx, h * 0.45 + (down ? 7 : 0), w * 0.55, kWhite);
            break;
        case kYesNoBg:
            roundRect(cr, 6, 6, w - 12, h - 12, 40);
            fillShaded(cr, kPanel, 6, h);
            strokeLine(cr, kDark, 8);
            cairo_new_path(cr);
            roundRect(cr, 30, 30, w - 60, h - 60, 26);
            strokeLine(cr, kPanelWarm, 6);
            cairo_new_path(cr);
            break;
        case kYesNoBtn: tile(cr, w, h, kPanelWarm, down); break;
        case kOkBtn: {
            const double y = tile(cr, w, h, kShuriken, down);
            word(cr, "OK", 110, cx, y + 4, w - 60);
            break;
        }

        // ---- Consent pop-ups: white pieces the module stretches, and worded buttons ----
        case kPrivacyBoxRound:
        case kPrivacyScrollBoxRound:
        case kPrivacyScrollRound: {
            // The upper cap; the module flips it for the lower one. Its bottom row meets the middle.
            const Rgb fill = ui == kPrivacyScrollBoxRound ? rgb(245, 245, 245) : kWhite;
            // The radius is held to half the width so the two corners cannot overlap. A cap 60
            // wide and 40 high gets 30 and a straight piece of 10 at each side; one 100 wide and
            // 40 high gets 40 and a flat top of 20.
            const double r = std::min(h, w / 2);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, h);
            cairo_line_to(cr, 0, r);
            cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
            cairo_line_to(cr, w - r, 0);
            cairo_arc(cr, w - r, r, r, 1.5 * M_PI, 2 * M_PI);
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            setColor(cr, fill);
            cairo_fill(cr);
            break;
        }
        case kPrivacyBoxMid:
        case kPrivacyScrollBoxMid:
        case kPrivacyScrollMid:
            // The colours must equal those of the matching cap above, 245 grey for the scroll box
            // and white for the others, or a line would show where the stretched middle meets the
            // caps.
            setColor(cr, ui == kPrivacyScrollBoxMid ? rgb(245, 245, 245) : kWhite);
            cairo_paint(cr);
            break;
        case kPrivacyBtnAgreeFile:       // carried by the decline button
        case kPrivacyBtnDisagreeFile:    // carried by the accept button
        case kPrivacyBtnGotit:
        case kPrivacyBtnOkay:
        case kPrivacyBtnBack: {
            const Rgb green = rgb(76, 191, 86), grey = rgb(170, 170, 170);
            // Colour and label follow the button that carries the picture, not the id.
            // kPrivacyBtnDisagreeFile is therefore green and reads AGREE, and kPrivacyBtnAgreeFile
            // is grey and reads DISAGREE. Making the ids and words match would swap the two
            // answers on screen.
            const Rgb face = ui == kPrivacyBtnDisagreeFile || ui == kPrivacyBtnOkay ? green : grey;
            const char* label = ui == kPrivacyBtnAgreeFile ? "DISAGREE" : ui == kPrivacyBtnDisagreeFile ? "AGREE"
                              : ui == kPrivacyBtnGotit ? "GOT IT" : ui == kPrivacyBtnOkay ? "OKAY" : "BACK";
            roundRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
            fillFlat(cr, face);
            cairo_new_path(cr);
            // The label goes to text at a fixed 46 without fitSize, so a longer word needs a wider
            // picture.
            text(cr, label, 46, cx, cy, kWhite, 0, kDark, Font::NotoBold);
            break;
        }
        case kPrivacyImg50: {
            roundRect(cr, 4, 4, w - 8, h - 8, 24);
            fillShaded(cr, rgb(76, 191, 86), 4, h);
            cairo_new_path(cr);
            fragmentIcon(cr, 60, cy, 80, 2);
            text(cr, "+50%", 74, cx + 40, cy - 12, kWhite, 0, kDark, Font::NotoBold);
            text(cr, "REWARDS", 30, cx + 40, cy + 40, kWhite, 0, kDark, Font::NotoBold);
            break;
        }
        case kPrivacyLoading:
            for (int k = 0; k < 12; ++k) {
                const double a = k * M_PI / 6;
                cairo_new_path(cr);
                cairo_move_to(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
                cairo_line_to(cr, cx + 34 * std::cos(a), cy + 34 * std::sin(a));
                // Twelve spokes, 30 degrees apart, whose opacity climbs clockwise from 0.2 at the
                // right to 1 for the last. The brightest one stands next to the faintest, which
                // gives a turning picture its direction.
                strokeLine(cr, rgb(76, 191, 86), 7, 0.2 + 0.8 * k / 11);
            }
            cairo_new_path(cr);
            break;
        case kGdprBtn:
            roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
            fillFlat(cr, rgb(98, 98, 98));
            cairo_new_path(cr);
            text(cr, "PRIVACY POLICY", 20, cx, cy, kWhite, 0, kDark, Font::NotoBold);
            break;
        case kCmClose:
        case kCmCheck:
            circle(cr, cx, cy, w / 2 - 3);
            bold(cr, ui == kCmClose ? kDark : kShuriken, 0, h, 3);
            glyph(cr, ui == kCmClose ? "cross" : "check", cx, cy, w * 0.7, kWhite);
            break;
        case kCmNavigater:
            roundRect(cr, 3, 3, w - 6, h - 6, 20);
            bold(cr, kGem, 0, h, 3);
            // A play glyph of size 50 is 33 wide and the two stand 32 apart, so the tip of the
            // first just touches the back of the second.
            glyph(cr, "play", cx - 16, cy, 50, kWhite);
            glyph(cr, "play", cx + 16, cy, 50, kWhite);
            break;
    }
}

}  // namespace gen

namespace gen {

// Tutorial overlays: the whole screen dimmed but for what the step asks the player to tap. Holes are
// (x, y from the bottom, width, height) in the picture, which the game draws centred (the upgrade step
// 10 units low).
void paintTuto(art::Canvas& c, int which, int, int) {
    // Each step hands its holes to spotlights, which does the drawing. A value without a case
    // leaves the canvas as it was, with no dimming.
    switch (which) {
        // The hole's y counts from the bottom of the canvas, so it depends on the picture's
        // height. On a 2208 tall canvas 1298 is 194 above the middle, the same place as 1308 on
        // the 2228 tall picture in TutorialArt.
        case kTutoBuyWeapon: spotlights(c, {{{991, 1298, 300, 140}}}); break;
        case kTutoGameStart: spotlights(c, {{{791, 185, 640, 200}}}); break;
        // Two holes in one call, so the sheet is dimmed only once. Two separate calls would paint
        // the second sheet over the first hole.
        case kTutoStageStart: spotlights(c, {{{621, 1104, 816, 849}}, {{741, 244, 480, 160}}}); break;
    }
}

}  // namespace gen
