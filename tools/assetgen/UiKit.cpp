/*
 * Draws interface parts with cairo: panels, tiles, icon glyphs, ribbons, bars and cards. The
 * functions come in two kinds. Some take a bare context with explicit sizes and can be placed
 * anywhere in a larger picture, while those taking a Canvas read its size and fill it. The larger
 * pieces are built from the smaller ones, so whiteCard and thumbFrame go through whitePanel, and
 * cutOutButton draws its icon through glyph. The state they share is the cairo context itself: its
 * current path, operator and clip carry over from one call to the next. That is why many functions
 * end by clearing the path and why cutOutButton puts the operator back.
 */
#include "UiKit.h"

#include <algorithm>
#include <cmath>

namespace gen {

using namespace art;

void whitePanel(cairo_t* cr, double x, double y, double w, double h, double r, double line) {
    // A stroke lies half on each side of its path, so the rectangle is pulled in by half the line
    // width. With line = 4 the path starts at x + 2 and is w - 4 wide, and the outer edge of the
    // stroke lands exactly on the box asked for.
    roundRect(cr, x + line / 2, y + line / 2, w - line, h - line, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.9, 0.92);
    cairo_set_source(cr, p);
    // The preserving fill keeps the path for the outline below. The pattern can be destroyed right
    // after it because the context holds its own reference while the pattern is its source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (line > 0) strokeLine(cr, kLine, line);
    cairo_new_path(cr);
}

double tile(cairo_t* cr, double w, double h, Rgb face, bool pressed, double radius) {
    // The lip is 8% of the height but at most 12 pixels, and a pressed face sinks by three
    // quarters of it. For h = 100 the lip is 8 and the drop 6, so a pressed face spans y 9 to 95
    // while the lower plate ends at 97, which leaves a thin strip of lip in sight.
    const double lip = std::min(12.0, h * 0.08), drop = pressed ? lip * 0.75 : 0;
    const Rgb f = pressed ? darken(face, 0.14) : face;
    roundRect(cr, 3, 3 + lip, w - 6, h - 6 - lip, radius);
    // The lower plate and both outlines take their colour from the unpressed face, so the lip
    // looks the same in both states and only the face itself darkens.
    fillFlat(cr, darken(face, 0.35));
    strokeLine(cr, darken(face, 0.55), 4);
    cairo_new_path(cr);
    roundRect(cr, 3, 3 + drop, w - 6, h - 6 - lip, radius);
    fillShaded(cr, f, 3 + drop, h - lip);
    strokeLine(cr, darken(face, 0.55), 4);
    cairo_new_path(cr);
    roundRect(cr, 14, 9 + drop, w - 28, (h - lip) * 0.3, radius * 0.6);   // gloss
    fillFlat(cr, kWhite, pressed ? 0.08 : 0.18);
    cairo_new_path(cr);
    // The centre moves with the face, so a caller that places its content by this value gets the
    // pressed shift for free. For h = 100 it is 46 when raised and 52 when pressed.
    return 3 + drop + (h - 6 - lip) / 2;
}

void word(cairo_t* cr, const std::string& s, double size, double cx, double cy, double maxWidth, Rgb color) {
    // The width passed after the colour comes from the requested size and not from what fitSize
    // returns, so words of one style keep the same value even when their fitted sizes differ.
    text(cr, s, fitSize(cr, s, size, maxWidth), cx, cy, color, size * 0.06, darken(kDark, 0.3));
}

void glyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, Rgb c) {
    // The name is matched by plain string comparison and the offsets are fractions of s, so a
    // glyph scales as a whole. A name that matches no branch draws nothing and raises no error;
    // only the path is cleared. The operator is left as the caller set it, which cutOutButton
    // relies on.
    if (name == "pause") {
        roundRect(cr, cx - s * 0.3, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
        fillFlat(cr, c);
        roundRect(cr, cx + s * 0.1, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
        fillFlat(cr, c);
    } else if (name == "play") {
        polygon(cr, {{cx - s * 0.28, cy - s * 0.36}, {cx + s * 0.38, cy}, {cx - s * 0.28, cy + s * 0.36}});
        fillFlat(cr, c);
    } else if (name == "note") {
        circle(cr, cx - s * 0.2, cy + s * 0.25, s * 0.15);
        fillFlat(cr, c);
        circle(cr, cx + s * 0.25, cy + s * 0.15, s * 0.15);
        fillFlat(cr, c);
        polygon(cr, {{cx - s * 0.08, cy + s * 0.25}, {cx - s * 0.08, cy - s * 0.3}, {cx + s * 0.37, cy - s * 0.4},
                     {cx + s * 0.37, cy + s * 0.15}, {cx + s * 0.27, cy + s * 0.15}, {cx + s * 0.27, cy - s * 0.22},
                     {cx + s * 0.02, cy - s * 0.15}, {cx + s * 0.02, cy + s * 0.25}});
        fillFlat(cr, c);
    } else if (name == "speaker") {
        polygon(cr, {{cx - s * 0.4, cy - s * 0.14}, {cx - s * 0.18, cy - s * 0.14}, {cx + s * 0.08, cy - s * 0.38},
                     {cx + s * 0.08, cy + s * 0.38}, {cx - s * 0.18, cy + s * 0.14}, {cx - s * 0.4, cy + s * 0.14}});
        fillFlat(cr, c);
        for (int k = 1; k <= 2; ++k) {
            // cairo_arc joins the arc to the current point with a straight line if there is one,
            // so the path is cleared before each wave. For s = 100 the two waves have radii 16 and
            // 32, and both open about 46 degrees above and below the axis.
            cairo_new_path(cr);
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.16 * k, -0.8, 0.8);
            strokeLine(cr, c, s * 0.07);
        }
    } else if (name == "home") {
        polygon(cr, {{cx, cy - s * 0.42}, {cx + s * 0.42, cy}, {cx + s * 0.3, cy}, {cx + s * 0.3, cy + s * 0.38},
                     {cx + s * 0.08, cy + s * 0.38}, {cx + s * 0.08, cy + s * 0.12}, {cx - s * 0.08, cy + s * 0.12},
                     {cx - s * 0.08, cy + s * 0.38}, {cx - s * 0.3, cy + s * 0.38}, {cx - s * 0.3, cy}, {cx - s * 0.42, cy}});
        fillFlat(cr, c);
    } else if (name == "gear") {
        star(cr, cx, cy, s * 0.44, s * 0.34, 8, 0);
        fillFlat(cr, c);
        circle(cr, cx, cy, s * 0.3);
        fillFlat(cr, c);
    } else if (name == "cross") {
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
        // The arc sweeps 1.8 pi, or 324 degrees, and leaves a 36 degree gap at the top, since y
        // grows downwards. The triangle below sits on the end where the arc starts, right of the
        // gap.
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
        rect(cr, cx - s * 0.06, cy + s * 0.08, s * 0.12, s * 0.2);
        fillFlat(cr, c);
        rect(cr, cx - s * 0.22, cy + s * 0.28, s * 0.44, s * 0.1);
        fillFlat(cr, c);
    } else if (name == "scroll") {
        roundRect(cr, cx - s * 0.3, cy - s * 0.38, s * 0.6, s * 0.76, s * 0.08);
        fillFlat(cr, c);
        for (int k = 0; k < 4; ++k) {
            // The rows are 0.14 s apart, and the fourth is shorter, like the last line of a
            // paragraph.
            rect(cr, cx - s * 0.2, cy - s * 0.24 + k * s * 0.14, s * (k == 3 ? 0.25 : 0.4), s * 0.05);
            fillFlat(cr, darken(c, 0.5));
        }
    } else if (name == "grid") {
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) {
                // Cells are 0.32 s wide at a pitch of 0.4 s, which leaves a gap of 0.08 s. The
                // block runs from -0.36 s to +0.36 s, so it stays centred.
                roundRect(cr, cx - s * 0.36 + k * s * 0.4, cy - s * 0.36 + r * s * 0.4, s * 0.32, s * 0.32, s * 0.06);
                fillFlat(cr, c);
            }
    } else if (name == "people") {
        for (int side : {-1, 1}) {
            circle(cr, cx + side * s * 0.17, cy - s * 0.18, s * 0.13);
            fillFlat(cr, c);
            cairo_new_path(cr);
            // From pi to 2 pi the arc passes over the top, as y grows downwards, and closing it
            // gives the flat base of the shoulders. The two halves overlap by 0.1 s in the middle.
            cairo_arc(cr, cx + side * s * 0.17, cy + s * 0.3, s * 0.22, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillFlat(cr, c);
        }
    } else if (name == "cart") {
        polygon(cr, {{cx - s * 0.42, cy - s * 0.3}, {cx - s * 0.26, cy - s * 0.3}, {cx - s * 0.16, cy - s * 0.18},
                     {cx + s * 0.42, cy - s * 0.18}, {cx + s * 0.3, cy + s * 0.16}, {cx - s * 0.1, cy + s * 0.16}});
        fillFlat(cr, c);
        for (int side : {-1, 1}) {
            // The extra 0.08 s moves the wheels right, to -0.08 s and +0.24 s, under the basket
            // rather than under the whole glyph, whose handle sticks out on the left.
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
    cairo_new_path(cr);
}

void cutOutButton(Canvas& c, bool pressed, const std::string& glyphName, const std::string& label, bool slash) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2, drop = pressed ? 6 : 0;
    circle(cr, cx, h / 2 + 5, w / 2 - 6);
    fillFlat(cr, rgb(170, 172, 178));
    cairo_new_path(cr);
    // The face normally sits 6 pixels above the grey disc. Pressed, its centre becomes h / 2 + 5,
    // exactly that of the grey disc with the same radius, so the rim disappears.
    circle(cr, cx, h / 2 - 1 + drop, w / 2 - 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const double top = pressed ? 0.82 : 1.0;
    cairo_pattern_add_color_stop_rgb(p, 0, top, top, top);
    cairo_pattern_add_color_stop_rgb(p, 1, top * 0.88, top * 0.88, top * 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // CLEAR erases wherever something is drawn and ignores the colour, so kBlack below only fills
    // the parameter. The holes go through both discs and leave transparent pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    glyph(cr, glyphName, cx, h * 0.42 + drop, w * 0.46, kBlack);
    if (!label.empty()) text(cr, label, w * 0.15, cx, h * 0.74 + drop, kBlack);
    if (slash) {   // "off": the "_s" look of a toggle
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.26, h * 0.18 + drop);
        cairo_line_to(cr, cx + w * 0.26, h * 0.64 + drop);
        strokeLine(cr, kBlack, w * 0.07);
        cairo_new_path(cr);
    }
    // The operator belongs to the context and outlives this call. Left at CLEAR, later drawing on
    // this canvas would erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void fragmentIcon(cairo_t* cr, double cx, double cy, double s, int kind) {
    if (kind == 2) {   // gem
        polygon(cr, {{cx - s * 0.42, cy - s * 0.12}, {cx - s * 0.22, cy - s * 0.38}, {cx + s * 0.22, cy - s * 0.38},
                     {cx + s * 0.42, cy - s * 0.12}, {cx, cy + s * 0.42}});
        bold(cr, kGem, cy - s * 0.4, cy + s * 0.4, s * 0.05);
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
    bold(cr, lighten(col, 0.15), cy - s * 0.4, cy + s * 0.4, s * 0.05);
    if (kind == 0) {
        circle(cr, cx - s * 0.12, cy, s * 0.07);
        fillFlat(cr, kDark);
    }
    cairo_new_path(cr);
}

void ribbon(cairo_t* cr, double w, double h, Rgb c, bool leftTail, bool rightTail) {
    // The tails are drawn before the body so that the body covers their inner ends. For h = 100
    // the left tail runs from x 4 to 70, with a notch cut in to x 27, and the body starts at x 36.
    // Without a tail the body starts at x 4 instead.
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
    roundRect(cr, leftTail ? tail * 0.6 : 4, 6, w - (leftTail ? tail * 0.6 : 4) - (rightTail ? tail * 0.6 : 4), h * 0.74, 10);
    bold(cr, c, 6, h * 0.8, 4);
}

void stripedBar(Canvas& c, Rgb col) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    fillShaded(cr, col, 4, h - 4);
    cairo_save(cr);
    // The clip takes over the bar's outline, so the stripes end at the rounded ends. The save and
    // restore around it keep the clip from limiting later drawing.
    cairo_clip(cr);
    // Each stripe leans right by h from bottom to top, so the first must start h to the left to
    // reach the top left corner. For h = 40 its foot is at -40 to -24, outside the bar, and its
    // top at 0 to 16.
    for (double x = -h; x < w; x += 36) {   // candy stripes
        polygon(cr, {{x, h}, {x + 16, h}, {x + 16 + h, 0}, {x + h, 0}});
        fillFlat(cr, kWhite, 0.18);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void whiteCard(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    whitePanel(cr, 0, 0, w, h, 30);
}

void listShadow(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The margins are 8 at the sides, 14 above and 2 below, so the shadow sits 6 pixels lower than
    // a centred one would.
    roundRect(cr, 8, 14, w - 16, h - 16, 34);
    fillFlat(cr, kBlack, 0.22);
    cairo_new_path(cr);
}

void thumbFrame(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    whitePanel(cr, 0, 0, w, h, 30);
    roundRect(cr, 16, 16, w - 32, h - 32, 20);
    strokeLine(cr, rgb(214, 214, 220), 4);
    cairo_new_path(cr);
}

}  // namespace gen
