// Places: five stage themes (bamboo forest, desert canyon, snow peaks, temple at dusk, moonlit
// harbour) and the solar system, each a background and a bottom strip; the splash pictures and the
// credits.
#include "Credits.h"
#include "Painters.h"

#include <cmath>

namespace gen {

using namespace art;

namespace {

// Fills the whole w by h area with a vertical blend, so it has to be a scene's first layer. The
// context holds its own reference to the pattern once it is the source, so destroying ours at the
// end only gives up this function's share.
void skyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    rect(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A ridge of hills or mountains across the picture, filled down to the bottom.
void ridge(cairo_t* cr, double w, double h, double base, double height, int peaks, bool sharp, Rgb c, Rand& rnd,
           double outline = 3) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, base);
    const double step = w / peaks;
    for (int k = 0; k < peaks; ++k) {
        // Peaks share the width equally and are measured upwards from `base`, which means smaller
        // y. With a height of 160 a top lies 88 to 160 above the base, and the valley after it 0
        // to 48 above.
        const double x0 = k * step, top = base - height * rnd.uniform(0.55, 1.0);
        if (sharp) {
            cairo_line_to(cr, x0 + step * rnd.uniform(0.35, 0.65), top);
            cairo_line_to(cr, x0 + step, base - height * rnd.uniform(0, 0.3));
        } else {
            // Both control points lie at `top`, which the curve approaches but does not reach:
            // halfway along it has covered three quarters of the way from its feet. Smooth hills
            // therefore come out lower than sharp ones of the same height.
            cairo_curve_to(cr, x0 + step * 0.3, top, x0 + step * 0.7, top, x0 + step, base - height * rnd.uniform(0, 0.3));
        }
    }
    // The path goes down to the bottom corner before closing, so the colour covers everything
    // below the crest. Ridges must therefore be drawn from the farthest to the nearest.
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillFlat(cr, c);
    // The outline strokes the same path the fill used, which is why the path is dropped only after
    // both. An outline of 0 gives a plain silhouette.
    if (outline > 0) strokeLine(cr, darken(c, 0.3), outline);
    cairo_new_path(cr);
}

// Scatters n dots from the top edge down to `h`, which is the depth of the starry area and not
// always the picture's height: the harbour passes 0.6 of it to keep stars off the water.
void stars(cairo_t* cr, double w, double h, int n, Rand& rnd) {
    for (int k = 0; k < n; ++k) {
        circle(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.6, 2.0));
        fillFlat(cr, kWhite, rnd.uniform(0.4, 1.0));
    }
    cairo_new_path(cr);
}

void bamboo(cairo_t* cr, double x, double width, double h, Rgb c) {
    // `x` is the middle of the stalk. It overhangs the picture by 10 at the top and at the bottom,
    // so it seems to run on past both edges.
    roundRect(cr, x - width / 2, -10, width, h + 20, width / 2);
    bold(cr, c, 0, h, 3);
    // Joints sit at fixed heights of 60, 170, 280 and so on, the same on every stalk whatever its
    // width.
    for (double y = 60; y < h; y += 110) {
        rect(cr, x - width / 2, y, width, 5);
        fillFlat(cr, darken(c, 0.35));
    }
    cairo_new_path(cr);
}

void pine(cairo_t* cr, double x, double y, double s, Rgb c) {
    for (int k = 0; k < 3; ++k) {
        // Each tier is 0.55 s tall, starts 0.28 s lower than the one before and is wider. The
        // second tip, at 0.72 s above y, lies above the first tier's lower edge at 0.45 s, so the
        // tiers overlap without gaps.
        polygon(cr, {{x, y - s * (1.0 - k * 0.28)}, {x + s * (0.32 + k * 0.08), y - s * (0.45 - k * 0.28)},
                     {x - s * (0.32 + k * 0.08), y - s * (0.45 - k * 0.28)}});
        bold(cr, c, y - s, y, 2);
    }
    rect(cr, x - s * 0.05, y - s * 0.05, s * 0.1, s * 0.12);
    fillFlat(cr, rgb(90, 60, 40));
    cairo_new_path(cr);
}

void pagoda(cairo_t* cr, double x, double y, double s, Rgb c) {
    for (int k = 0; k < 4; ++k) {
        // Each floor is 0.18 s narrower and 0.32 s higher than the one below. The wall ends 0.12 s
        // below `yy`, so the next floor's wall stops at y - 0.2 s, exactly on top of this floor's
        // roof. Changing one of these factors opens a gap or an overlap.
        const double ww = s * (1.0 - k * 0.18), yy = y - k * s * 0.32;
        polygon(cr, {{x - ww * 0.62, yy - s * 0.1}, {x + ww * 0.62, yy - s * 0.1}, {x + ww * 0.4, yy - s * 0.2},
                     {x - ww * 0.4, yy - s * 0.2}});
        fillFlat(cr, c);
        rect(cr, x - ww * 0.32, yy - s * 0.1, ww * 0.64, s * 0.22);
        fillFlat(cr, darken(c, 0.2));
    }
    polygon(cr, {{x - 4, y - s * 1.45}, {x + 4, y - s * 1.45}, {x, y - s * 1.75}});
    fillFlat(cr, c);
    cairo_new_path(cr);
}

}  // namespace

void paintBackground(Canvas& c, int, int theme, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    // The seed depends only on the theme, and each random draw moves the sequence on. Adding or
    // removing a draw shifts everything random after it in that theme but leaves the other themes
    // alone. A theme outside 1 to 6 paints nothing.
    Rand rnd(200 + theme);
    switch (theme) {
        case 1:   // bamboo forest in the morning
            skyGradient(cr, w, h, rgb(196, 232, 214), rgb(238, 240, 206));
            glow(cr, w * 0.7, h * 0.22, 120, rgb(255, 250, 210), 0.9);
            // The two far ridges pass an outline of 0 and stay soft; the near one, drawn over the
            // stalks, takes the default outline of 3.
            ridge(cr, w, h, h * 0.52, 160, 4, false, rgb(160, 206, 180), rnd, 0);
            ridge(cr, w, h, h * 0.68, 120, 5, false, rgb(120, 180, 140), rnd, 0);
            // The stalks stand in two groups that leave the middle open, roughly from x 135 to
            // 495, and the x < 300 test gives each group its own green.
            for (double x : {30.0, 80.0, 120.0, 510.0, 560.0, 600.0})
                bamboo(cr, x, rnd.uniform(18, 30), h, x < 300 ? rgb(96, 160, 90) : rgb(110, 172, 100));
            ridge(cr, w, h, h * 0.9, 50, 6, false, rgb(100, 156, 84), rnd);
            break;
        case 2:   // desert canyon at sunset
            skyGradient(cr, w, h, rgb(250, 170, 110), rgb(255, 222, 160));
            glow(cr, w * 0.3, h * 0.35, 140, rgb(255, 240, 190), 0.9);
            ridge(cr, w, h, h * 0.58, 220, 3, true, rgb(214, 120, 80), rnd);
            ridge(cr, w, h, h * 0.72, 120, 4, false, rgb(228, 160, 96), rnd);
            ridge(cr, w, h, h * 0.88, 60, 5, false, rgb(238, 192, 120), rnd);
            for (double x : {90.0, 520.0}) {   // cacti
                // A trunk, a sideways arm and an upright tip, overlapping so that they join. The
                // two heights given to `bold` repeat the top and bottom of the shape just laid
                // out, so change them together.
                roundRect(cr, x - 10, h * 0.78, 20, 90, 10);
                bold(cr, rgb(90, 150, 90), h * 0.78, h * 0.78 + 90, 3);
                roundRect(cr, x + 8, h * 0.8, 26, 12, 6);
                bold(cr, rgb(90, 150, 90), h * 0.8, h * 0.8 + 12, 3);
                roundRect(cr, x + 22, h * 0.76, 12, 30, 6);
                bold(cr, rgb(90, 150, 90), h * 0.76, h * 0.76 + 30, 3);
            }
            break;
        case 3:   // snow peaks under a blue sky
            skyGradient(cr, w, h, rgb(120, 180, 236), rgb(214, 236, 250));
            ridge(cr, w, h, h * 0.55, 300, 3, true, rgb(236, 242, 250), rnd);
            ridge(cr, w, h, h * 0.7, 160, 4, true, rgb(196, 214, 236), rnd);
            for (int k = 0; k < 9; ++k) pine(cr, 30 + k * 70 + rnd.uniform(-10, 10), h * 0.86 + rnd.uniform(-20, 20), 110, rgb(60, 120, 100));
            ridge(cr, w, h, h * 0.92, 30, 6, false, rgb(248, 250, 255), rnd);
            // The flakes come last so that they fall in front of the trees and the nearest snow.
            for (int k = 0; k < 60; ++k) {
                circle(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1.5, 3.5));
                fillFlat(cr, kWhite, 0.8);
            }
            cairo_new_path(cr);
            break;
        case 4:   // temple at dusk with lanterns and blossom
            skyGradient(cr, w, h, rgb(90, 60, 120), rgb(240, 140, 120));
            glow(cr, w * 0.5, h * 0.62, 200, rgb(255, 190, 140), 0.6);
            ridge(cr, w, h, h * 0.66, 140, 3, false, rgb(120, 70, 110), rnd, 0);
            pagoda(cr, w * 0.5, h * 0.78, 200, rgb(70, 40, 70));
            ridge(cr, w, h, h * 0.84, 40, 4, false, rgb(80, 46, 72), rnd, 0);
            for (int k = 0; k < 6; ++k) {   // lanterns
                // Lanterns hang 100 apart, every second one 30 lower. The cord ends at y - 20, 2
                // inside the body that starts at y - 22, and the body is painted later and hides
                // the end.
                const double x = 60 + k * 100, y = h * 0.18 + (k % 2) * 30;
                cairo_new_path(cr);
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x, y - 20);
                strokeLine(cr, rgb(60, 40, 50), 2);
                glow(cr, x, y, 50, rgb(255, 160, 80), 0.5);
                roundRect(cr, x - 16, y - 22, 32, 44, 14);
                bold(cr, kGem, y - 22, y + 22, 3);
            }
            for (int k = 0; k < 40; ++k) {   // blossom petals
                circle(cr, rnd.uniform(0, w), rnd.uniform(0, h * 0.9), rnd.uniform(3, 6));
                fillFlat(cr, rgb(255, 190, 210), 0.8);
            }
            cairo_new_path(cr);
            break;
        case 5:   // moonlit harbour
            skyGradient(cr, w, h, rgb(20, 30, 70), rgb(60, 80, 140));
            stars(cr, w, h * 0.6, 120, rnd);
            glow(cr, w * 0.72, h * 0.2, 110, rgb(255, 250, 220), 0.5);
            circle(cr, w * 0.72, h * 0.2, 46);
            bold(cr, rgb(250, 246, 220), h * 0.2 - 46, h * 0.2 + 46, 3);
            ridge(cr, w, h, h * 0.66, 90, 3, false, rgb(40, 50, 90), rnd, 0);
            // The ridge was filled down to the bottom edge, so the water has to come after it to
            // cover its lower part.
            rect(cr, 0, h * 0.7, w, h * 0.3);
            fillShaded(cr, rgb(40, 70, 130), h * 0.7, h);
            cairo_new_path(cr);
            for (int k = 0; k < 14; ++k) {   // waves
                // A wave is 60 wide, so keeping x at or below w - 80 leaves it at least 20 short
                // of the right edge.
                const double y = h * 0.72 + k * 22, x = rnd.uniform(0, w - 80);
                // Each wave starts a fresh path. Waves left over from earlier rounds would be
                // stroked again and, at 0.6 opacity, grow denser.
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 20, y - 6, x + 40, y + 6, x + 60, y);
                strokeLine(cr, rgb(150, 190, 240), 2.5, 0.6);
            }
            // The tower's foot is at 0.71 h, just below the waterline at 0.7 h, so it must be
            // drawn after the water.
            roundRect(cr, 60, h * 0.55, 30, h * 0.16, 6);   // lighthouse
            bold(cr, kPanel, h * 0.55, h * 0.71, 3);
            rect(cr, 60, h * 0.6, 30, 12);
            fillFlat(cr, kGem);
            glow(cr, 75, h * 0.55, 60, rgb(255, 240, 160), 0.7);
            cairo_new_path(cr);
            break;
        case 6: {   // the solar system
            skyGradient(cr, w, h, rgb(8, 6, 24), rgb(24, 16, 52));
            glow(cr, w * 0.3, h * 0.4, 260, rgb(120, 60, 160), 0.35);
            glow(cr, w * 0.75, h * 0.7, 220, rgb(40, 90, 170), 0.35);
            stars(cr, w, h, 260, rnd);
            circle(cr, w * 0.85, h * 0.12, 36);
            bold(cr, rgb(220, 140, 90), h * 0.12 - 36, h * 0.12 + 36, 3);
            circle(cr, w * 0.12, h * 0.82, 22);
            bold(cr, rgb(120, 190, 230), h * 0.82 - 22, h * 0.82 + 22, 3);
            cairo_save(cr);
            cairo_translate(cr, w * 0.2, h * 0.25);
            cairo_scale(cr, 1, 0.3);
            circle(cr, 0, 0, 50);
            cairo_restore(cr);
            strokeLine(cr, rgb(230, 200, 130), 3);
            // The planet, of radius 22, hides the middle of the ring, which shows only to the left
            // and right of it.
            circle(cr, w * 0.2, h * 0.25, 22);
            bold(cr, rgb(230, 200, 130), h * 0.25 - 22, h * 0.25 + 22, 3);
            break;
        }
    }
}

void paintBottom(Canvas& c, int, int theme, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    Rand rnd(300 + theme);
    // Entry 0 just fills its slot so that the theme number is the index. A new theme needs a
    // colour here as well as a case in the switch below.
    static const Rgb grounds[7] = {{}, rgb(110, 160, 80), rgb(226, 180, 110), rgb(244, 248, 255), rgb(170, 130, 120),
                                   rgb(150, 110, 80), rgb(150, 150, 160)};
    const Rgb g = grounds[theme];
    // An uneven top edge; the bar flies above it.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, 70);
    // Every hump starts and ends at y 70, with control points between 44 and 68, so the edge
    // bulges only upwards. The highest crest possible is 0.25 * 70 + 0.75 * 44 = 50.5, just under
    // the 50 where the shading starts. A last hump wider than the space left runs off the canvas.
    for (double x = 0; x < w; x += 124.2) cairo_curve_to(cr, x + 40, 60 + rnd.uniform(-16, 8), x + 84, 60 + rnd.uniform(-16, 8), x + 124.2, 70);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillShaded(cr, g, 50, h);
    strokeLine(cr, darken(g, 0.4), 6);
    cairo_new_path(cr);
    cairo_save(cr);
    // Details are confined to y 76 and below. The edge comes down to 70 and its stroke of 6
    // reaches 73, so nothing drawn next can touch the outline or the empty space above it.
    rect(cr, 0, 76, w, h);
    cairo_clip(cr);
    switch (theme) {
        case 1:
        case 2:
        case 6:
            for (int k = 0; k < 30; ++k) {   // stones, sand rocks, craters
                // Starting at 100 keeps even the largest stone, of radius 22, under the clip line:
                // its top is at 78.
                const double x = rnd.uniform(0, w), y = rnd.uniform(100, h), r = rnd.uniform(8, 22);
                circle(cr, x, y, r);
                if (theme == 6) strokeLine(cr, darken(g, 0.3), 4);
                else bold(cr, darken(g, 0.22), y - r, y + r, 3);
            }
            break;
        case 3:
            for (int k = 0; k < 40; ++k) {
                circle(cr, rnd.uniform(0, w), rnd.uniform(90, h), rnd.uniform(4, 10));
                fillFlat(cr, rgb(214, 230, 250), 0.7);
            }
            break;
        case 4:   // the temple's stone path
            for (int row = 0; 76 + row * 50 < h; ++row) {
                // Odd rows move left by 60, half a block, so joints fall at 0, 120, 240 in one row
                // and at 60, 180, 300 in the next.
                const double y = 76 + row * 50, shift = (row % 2) * 60;
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
                for (double x = -shift; x < w; x += 120) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y + 50);
                }
                strokeLine(cr, darken(g, 0.35), 4);
            }
            break;
        case 5:   // a pier of planks over the water
            // Water first, then the posts from 150 down, then the plank seams from 76 to 150. The
            // beam from 146 to 154 comes last because it covers both the seams' lower ends and the
            // posts' tops.
            rect(cr, 0, 170, w, h);
            fillShaded(cr, rgb(40, 80, 150), 170, h);
            cairo_new_path(cr);
            for (double x = 40; x < w; x += 160) {
                rect(cr, x, 150, 22, h);
                fillFlat(cr, darken(g, 0.35));
            }
            cairo_new_path(cr);
            for (double x = 0; x < w; x += 90) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, 76);
                cairo_line_to(cr, x, 150);
                strokeLine(cr, darken(g, 0.35), 4);
            }
            rect(cr, 0, 146, w, 8);
            fillFlat(cr, darken(g, 0.4));
            cairo_new_path(cr);
            break;
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void paintSplash(Canvas& c, int which, int, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2, cy = h / 2;
    // Only 1 selects this card; any other value gives the title card.
    if (which == 1) {   // the maker's card
        skyGradient(cr, w, h, kPanel, kPanelWarm);
        // The disc spans cy - 290 to cy + 50 and the star cy - 250 to cy + 10, the same numbers
        // the `bold` calls take, so moving the emblem means changing both.
        circle(cr, cx, cy - 120, 170);
        bold(cr, kShuriken, cy - 290, cy + 50, 10);
        star(cr, cx, cy - 120, 130, 40, 4, 45);
        bold(cr, kPanel, cy - 250, cy + 10, 8);
        text(cr, "TARVOLK", 170, cx, cy + 170, kDark);
        text(cr, "GAMES", 80, cx, cy + 290, kShuriken);
        return;
    }
    // The title card, drawn at scale 2.
    Rand rnd(77);
    skyGradient(cr, w, h, rgb(40, 44, 60), kShuriken);
    glow(cr, cx, cy - 80, 330, kKnife, 0.35);
    for (int k = 0; k < 24; ++k) {
        // Rays are 15 degrees apart and each is 0.1 radians wide, nearly 6 degrees, so the gaps
        // are wider than the rays. They start from the glow's centre.
        const double a = k * M_PI / 12;
        polygon(cr, {{cx, cy - 80}, {cx + 700 * std::cos(a - 0.05), cy - 80 + 700 * std::sin(a - 0.05)},
                     {cx + 700 * std::cos(a + 0.05), cy - 80 + 700 * std::sin(a + 0.05)}});
        fillFlat(cr, kWhite, 0.06);
    }
    cairo_new_path(cr);
    // The weapons are painted on small canvases of their own and then placed as images, so they
    // can be turned and enlarged as a whole.
    Canvas knife(48, 125), shuriken(96, 96);
    paintWeapon(knife, 12, 0, 0);
    paintWeapon(shuriken, 0, 0, 0);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 60, cy - 90);
        cairo_rotate(cr, side * 0.6);
        cairo_scale(cr, 1.8, 1.8);
        // The offset puts the middle of the 48 by 125 picture on the origin, so it turns about its
        // centre. Cairo applies the last transform first: scale, then tilt by about 34 degrees,
        // then move to its side. The shuriken follows and covers the crossing.
        cairo_set_source_surface(cr, knife.surface(), -24, -62);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 60);
    cairo_scale(cr, 1.5, 1.5);
    cairo_set_source_surface(cr, shuriken.surface(), -48, -48);
    cairo_paint(cr);
    cairo_restore(cr);
    text(cr, "SKIRMORA", 132, cx, cy + 110, kPanel, 8, kDark);
    text(cr, "KNIVES  SHURIKENS  BRICKS", 30, cx, cy + 190, kKnife, 3, kDark);
    for (int k = 0; k < 14; ++k) {
        // Fourteen blocks of 40 with gaps of 4 span x 20 to 632; each is lifted by up to 50 at
        // random, and the three colours take turns.
        const double x = 20 + k * 44, y = h - 60 - rnd.uniform(0, 50);
        roundRect(cr, x, y, 40, 40, 6);
        bold(cr, k % 3 == 0 ? kGem : k % 3 == 1 ? kKnife : kShuriken, y, y + 40, 3);
    }
}

// The program's icon for the desktop's menus and a phone's home screen: the title card's shuriken
// between two knives, drawn on a 256 grid and scaled to the size asked for.
void paintIcon(Canvas& c, int, int, int) {
    cairo_t* cr = c.cr();
    const double w = 256, h = 256, cx = w / 2, cy = h / 2;
    // From here on coordinates are on the 256 grid. Width and height scale separately, so a canvas
    // that is not square stretches the picture.
    cairo_scale(cr, c.w() / w, c.h() / h);
    roundRect(cr, 8, 8, w - 16, h - 16, 40);
    // Everything after this is cut to the rounded square, which leaves the 8-unit margin and the
    // corners unpainted.
    cairo_clip(cr);
    skyGradient(cr, w, h, rgb(40, 44, 60), kShuriken);
    glow(cr, cx, cy, w * 0.45, kKnife, 0.35);
    Canvas knife(48, 125), shuriken(96, 96);
    paintWeapon(knife, 12, 0, 0);
    paintWeapon(shuriken, 0, 0, 0);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 62, cy);
        cairo_rotate(cr, side * 0.6);
        cairo_scale(cr, 1.4, 1.4);
        cairo_set_source_surface(cr, knife.surface(), -24, -62);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.5, 1.5);
    cairo_set_source_surface(cr, shuriken.surface(), -48, -48);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintCredit(Canvas& c, int, int, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2;
    skyGradient(cr, w, h, rgb(48, 50, 60), rgb(30, 32, 40));
    roundRect(cr, 24, 24, w - 48, h - 48, 24);
    strokeLine(cr, kKnife, 3, 0.8);
    cairo_new_path(cr);
    text(cr, "CREDITS", 70, cx, 90, kKnife);
    text(cr, "SKIRMORA", 34, cx, 150, kPanel);
    // One line a credit: the name on the left, its licence on the right.
    double y = 200;
    const double left = 70, right = w - 70;
    for (const CreditSection& section : kCreditSections) {
        text(cr, section.title, 32, cx, y, kShuriken);
        // `y` runs through all sections: a title takes 40, each credit 31 and the gap after a
        // section 14, so three credits use 147. The list has to end above the closing line at h -
        // 60.
        y += 40;
        for (const Credit& credit : section.credits) {
            textLeft(cr, credit.name, 17, left, y + 6, kPanel, Font::NotoBold);
            // Right alignment comes from measuring the text first, so the size and font here must
            // match those of the draw below. With `right` at 570, a licence 100 wide starts at
            // 470.
            const double width = textWidth(cr, credit.licence, 14, Font::NotoRegular);
            textLeft(cr, credit.licence, 14, right - width, y + 6, rgb(190, 192, 200), Font::NotoRegular);
            y += 31;
        }
        y += 14;
    }
    text(cr, "TAP TO CLOSE", 28, cx, h - 60, kKnife);
}

}  // namespace gen
