// Effects, frame by frame: blasts grow and fade, lightning flickers, drills spark, smoke spreads.
// Each painter draws frame `frame` of `frames` (a still picture: frame 0 of 0).
#include "AssetTable.h"
#include "TableRows.h"
#include "UiKit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace gen {

using namespace art;

namespace {

// Each effect's number seeds its randomness: new effects go at the end.
enum Effect { kBlast, kSpark, kSmoke, kZoom, kFireBuff, kDrill, kThunderKnife, kThunderShuriken, kZeus,
              kWater, kCurse, kBeam, kNuclear, kCross, kGhost, kRosarySkill, kSolarDie, kDropMark,
              kCountdownEdge };

// Runs from 0 on the first frame to 1 on the last: five frames give 0, 0.25, 0.5, 0.75 and 1. With
// one frame or none it returns 0, which also avoids dividing by zero.
double progress(int frame, int frames) { return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0; }
// Effects sit 50 seeds apart, so their frames get distinct seeds as long as an effect has at most
// 50 of them: kBlast frame 3 gives 3003, kSpark frame 0 gives 3050. Changing either constant
// redraws the randomness of the effects that use it.
unsigned seedOf(int effect, int frame) { return 3000 + effect * 50 + frame; }

// A jagged bolt from a to b: a white core in its halo, edged a shade darker so that it reads on a
// pale sky as well as on dark bricks.
void bolt(cairo_t* cr, Pt a, Pt b, Rand& rnd, double jag, Rgb core, Rgb halo, Rgb edge, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    const int steps = 7;
    // Only the six points between the ends are jittered; a and b stay exact, so bolts sharing a
    // start point meet there.
    for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        cairo_line_to(cr, a.x + (b.x - a.x) * t + rnd.uniform(-jag, jag), a.y + (b.y - a.y) * t + rnd.uniform(-jag, jag));
    }
    cairo_line_to(cr, b.x, b.y);
    // Round joins keep the wide strokes from growing long spikes at the sharp corners. The setting
    // is not undone here.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All four strokes follow the same kept path, and the order matters because each narrower one
    // covers the middle of the last. At width 11 they are 35.2, 20.9, 14.3 and 6.05 pixels wide,
    // which leaves about 3.3 pixels of edge colour on each side of the halo.
    strokeLine(cr, halo, width * 3.2, 0.35);
    strokeLine(cr, edge, width * 1.9);
    strokeLine(cr, halo, width * 1.3);
    strokeLine(cr, core, width * 0.55);
    cairo_new_path(cr);
}

// A closed ring of `tongues` rounded points round (cx, cy): tips at about r, valleys at `valley` × r.
void ragged(cairo_t* cr, double cx, double cy, double r, int tongues, double valley, Rand& rnd) {
    std::vector<Pt> pts;
    const double turn = rnd.uniform(0, M_PI);
    for (int i = 0; i < 2 * tongues; ++i) {
        // Even points are tips and odd ones valleys, π / tongues apart. The jitter can bring two
        // neighbours 0.16 closer, less than the 0.24 step of 13 tongues, so the ring keeps its
        // order. From 20 tongues on the step is under 0.16 and neighbours could swap.
        const double a = turn + i * M_PI / tongues + rnd.uniform(-0.08, 0.08);
        const double d = i % 2 ? r * valley : r * rnd.uniform(0.9, 1.12);
        pts.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
    }
    auto mid = [](Pt p, Pt q) { return Pt{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    const size_t n = pts.size();
    cairo_new_path(cr);
    const Pt start = mid(pts[0], pts[1]);
    cairo_move_to(cr, start.x, start.y);
    // The last pass, i = n, bends round pts[0] and ends at the midpoint of pts[0] and pts[1],
    // which is the start, so the ring closes without a seam. The curve is only pulled towards a
    // corner and stays a little inside it.
    for (size_t i = 1; i <= n; ++i) {   // through every midpoint, bending at every corner
        const Pt corner = pts[i % n], next = mid(pts[i % n], pts[(i + 1) % n]);
        cairo_curve_to(cr, corner.x, corner.y, corner.x, corner.y, next.x, next.y);
    }
    cairo_close_path(cr);
}

// Fills the current path with a radial ramp of (offset, colour) stops at `alpha`.
void fillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<std::pair<double, Rgb>> stops,
                double alpha) {
    // Beyond r a cairo gradient goes on with its last stop, so tips that reach past the ramp take
    // the outermost colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this only gives up the one from
    // creation.
    cairo_pattern_destroy(p);
}

// Shared body of a round burst, with t from 0 to 1. The rim colour moves from mid to cool while
// the core moves from hot to mid, and the whole fades to 0.15. The single random draw turns the
// 12-pointed star by up to 30 degrees, one full step between its points.
void blast(cairo_t* cr, double w, double h, double t, Rgb hot, Rgb mid, Rgb cool, Rand& rnd) {
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2 - 4;
    // The square root makes the burst jump out early and then slow down: r is 0.35 R at t = 0,
    // already 0.675 R at t = 0.25, and R at t = 1.
    const double r = R * (0.35 + 0.65 * std::sqrt(t)), fade = 1 - t * 0.85;
    glow(cr, cx, cy, r, mid, 0.7 * fade);
    star(cr, cx, cy, r * 0.95, r * 0.7, 12, rnd.uniform(0, 30));
    fillFlat(cr, mix(mid, cool, t), 0.9 * fade);
    strokeLine(cr, darken(mix(mid, cool, t), 0.3), 4, fade);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.62 * (1 - t * 0.5));
    fillFlat(cr, mix(hot, mid, t), fade);
    cairo_new_path(cr);
    // Seven steps of 0.9 radians come to 6.3, almost exactly one turn. The alpha is scaled by t,
    // so the first frame shows no puffs.
    for (int k = 0; k < 7; ++k) {   // puffs round the rim as it cools
        const double a = k * 0.9 + t, d = r * 0.75;
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * 0.22 * (0.5 + t));
        fillFlat(cr, cool, 0.6 * t * fade);
    }
    cairo_new_path(cr);
}

// A ragged ball of fire, white-hot at the heart, that spreads, cools and turns to smoke, throwing embers.
void fireBlast(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    // Smoke, body, heart and embers draw from this one source in turn, so adding or removing a
    // draw in one of them reshapes what comes after it in the same frame.
    Rand rnd(seedOf(effect, frame));
    const double R = std::min(w, h) / 2 - 6;
    // For the 340-pixel picture R is 164 and r grows from 82 to about 151. The longest tip, 1.12
    // r, is then about 169, just inside the half width of 170; a larger final factor would cut the
    // tips off.
    const double r = R * (0.5 + 0.42 * std::sqrt(t)), fade = 1 - 0.7 * t;
    glow(cr, cx, cy, R, rgb(255, 160, 50), 0.8 * fade);
    // Drawn before the fire, so it shows mainly where it sticks out past the ragged edge. Its
    // alpha starts at 0 and ends at 0.75 × 0.3, about 0.23.
    for (int k = 0; k < 9; ++k) {   // smoke round the rim, thickening as the fire cools
        const double a = k * 2 * M_PI / 9 + rnd.uniform(-0.2, 0.2), d = r * 0.78;
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * (0.2 + 0.18 * t));
        fillFlat(cr, mix(rgb(150, 120, 110), rgb(210, 205, 200), t), 0.75 * t * fade);
    }
    cairo_new_path(cr);
    ragged(cr, cx, cy, r, 13, 0.74, rnd);
    fillRadial(cr, cx, cy, r * 1.05,
               {{0, rgb(255, 252, 220)}, {0.3, rgb(255, 220, 70)}, {0.65, mix(rgb(255, 130, 30), rgb(230, 90, 40), t)},
                {1, mix(rgb(215, 55, 20), rgb(140, 70, 50), t)}},
               fade);
    strokeLine(cr, rgb(170, 45, 15), 4, fade);
    // The heart shrinks against the ball, from 0.55 r to about 0.3 r, but since r grows meanwhile
    // it is about 45 pixels in both the first and the last frame.
    const double heart = r * 0.55 * (1 - 0.45 * t);
    ragged(cr, cx, cy, heart, 9, 0.7, rnd);
    fillRadial(cr, cx, cy, heart, {{0, kWhite}, {0.6, rgb(255, 245, 170)}, {1, rgb(255, 210, 80)}}, fade);
    cairo_new_path(cr);
    for (int k = 0; k < 12; ++k) {   // embers flung outward
        const double a = rnd.uniform(0, 2 * M_PI), d = r * (0.95 + 0.3 * t) * rnd.uniform(0.9, 1.12);
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), rnd.uniform(3.5, 7) * (1 - 0.4 * t));
        fillFlat(cr, rgb(255, 215, 110), fade);
    }
    cairo_new_path(cr);
}

void solarDie(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    Rand rnd(seedOf(effect, frame));
    // Only the palette is its own, white through violet to a dull purple; size, growth and fading
    // come from blast.
    blast(cr, w, h, t, kWhite, rgb(200, 120, 255), rgb(90, 70, 130), rnd);
}

void spark(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    Rand rnd(seedOf(effect, frame));
    // The rays reach at most 58 pixels at t = 1, which just fits the half width of 60 in a
    // 120-pixel picture.
    const double r = 20 + 38 * t, fade = 1 - t * 0.8;
    for (int k = 0; k < 10; ++k) {
        // Ten rays 36 degrees apart, turned by 0.3 radians a frame. The turn follows the frame
        // number and not t, so it does not depend on how many frames there are.
        const double a = k * M_PI / 5 + frame * 0.3, len = r * rnd.uniform(0.6, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + len * 0.35 * std::cos(a), cy + len * 0.35 * std::sin(a));
        cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
        strokeLine(cr, kKnife, 7, 0.6 * fade);
        strokeLine(cr, kWhite, 3, fade);
    }
    // A four-pointed star looks the same after 90 degrees, so steps of 45 swap it between upright
    // and diagonal. Its points shrink from 26 to 10.4, staying longer than the inner radius of 8.
    star(cr, cx, cy, 26 * (1 - t * 0.6), 8, 4, 45 * frame);
    fillFlat(cr, kWhite, fade);
    cairo_new_path(cr);
}

void smoke(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    Rand rnd(seedOf(effect, frame));
    const double spread = 40 + 70 * t, fade = 0.85 * (1 - t * 0.9);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4 + rnd.uniform(-0.3, 0.3);
        const double r = (30 + 20 * t) * rnd.uniform(0.8, 1.2);
        circle(cr, cx + spread * std::cos(a), cy + spread * std::sin(a), r);
        fillFlat(cr, rgb(236, 234, 230), fade);
        strokeLine(cr, rgb(180, 176, 170), 4, fade);
    }
    // Covers the hole the outer puffs leave as they drift apart. At t = 1 the smallest of them
    // reaches in to 110 - 40 = 70 from the centre, and this disc has a radius of 80.
    circle(cr, cx, cy, 50 + 30 * t);
    fillFlat(cr, kWhite, fade);
    cairo_new_path(cr);
}

// speed lines round a clear middle
void zoom(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    Rand rnd(seedOf(effect, frame));
    for (int k = 0; k < 48; ++k) {
        // The lines are 0.131 radians apart and each frame turns them by 0.045, about a third of
        // that, so three frames lead back to nearly the first one when looped.
        const double a = k * 2 * M_PI / 48 + frame * 0.045 + rnd.uniform(-0.02, 0.02);
        // 1.78 is about 1104 / 621, the picture's height over its width. On that scale the corners
        // lie about 439 from the centre, so at 700 the wide ends of the wedges fall outside the
        // picture and only their tapering points are seen.
        const double r0 = 190 + rnd.uniform(0, 90), r1 = 700;   // y stretched to the picture's shape
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * 1.78 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a - 0.02), cy + r1 * 1.78 * std::sin(a - 0.02));
        cairo_line_to(cr, cx + r1 * std::cos(a + 0.02), cy + r1 * 1.78 * std::sin(a + 0.02));
        cairo_close_path(cr);
        fillFlat(cr, kWhite, 0.55);
    }
    cairo_new_path(cr);
}

void fireBuff(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Flame tongues round the weapon, leaning upward as fire rises; heights flicker by frame.
    auto tongues = [&](double radius, double scale, Rgb col, double alpha) {
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * M_PI / 10;
            // The flicker uses sines, not random draws: lengths run between 20 and 48 times scale,
            // and the 2.3 between neighbours keeps them out of step.
            const double len = scale * (34 + 14 * std::sin(frame * 1.9 + k * 2.3));
            const double bx = cx + radius * std::cos(a), by = cy + radius * std::sin(a);
            // The tip moves outward by 0.45 len and upward by a full len, y being downward. With k
            // = 0, frame 0 and scale 1, len is 34, so the tip lies 15.3 right of the base and 34
            // above it.
            const double tx = bx + 0.45 * len * std::cos(a), ty = by + 0.45 * len * std::sin(a) - len;
            const double half = 13 * scale;
            cairo_new_path(cr);
            cairo_move_to(cr, bx - half, by);
            cairo_curve_to(cr, bx - half, by - len * 0.5, tx - 4, ty + len * 0.3, tx, ty);
            cairo_curve_to(cr, tx + 4, ty + len * 0.3, bx + half, by - len * 0.5, bx + half, by);
            cairo_close_path(cr);
            fillFlat(cr, col, alpha);
        }
        cairo_new_path(cr);
    };
    // From the largest and darkest to the smallest and brightest, so that each layer leaves the
    // one beneath showing at its edges.
    tongues(36, 1.0, rgb(240, 80, 30), 0.85);
    tongues(34, 0.7, rgb(255, 160, 40), 0.9);
    tongues(32, 0.4, rgb(255, 236, 120), 0.95);
    glow(cr, cx, cy, 58, kKnife, 0.6);
}

void drill(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    Rand rnd(seedOf(effect, frame));
    for (int k = 0; k < 9; ++k) {
        // The inner end moves out from 6 to 24 over the frames, so the sparks seem to leave the
        // drill point. Each frame has its own seed, so directions and lengths change from one to
        // the next.
        const double a = rnd.uniform(0, 2 * M_PI), r0 = 6 + 18 * t, r1 = r0 + rnd.uniform(12, 30);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        strokeLine(cr, rgb(255, 170, 40), 5, 1 - t * 0.6);
        strokeLine(cr, kWhite, 2, 1 - t * 0.5);
    }
    glow(cr, cx, cy, 24 + 10 * (1 - t), rgb(255, 230, 120), 0.9 - t * 0.5);
}

// Where a strike lands: a flash and bolts forking out to the picture's edge, fading over the frames.
void thunderRing(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    Rand rnd(seedOf(effect, frame));
    // The effect number picks the colours here as well as the seed; any value other than
    // kThunderKnife gets the cyan set.
    const bool knife = effect == kThunderKnife;
    const Rgb halo = knife ? rgb(255, 226, 60) : rgb(73, 255, 249);
    const Rgb edge = knife ? rgb(205, 110, 0) : rgb(0, 125, 170);
    const double t = progress(frame, frames);
    // Odd frames shrink the glow and the central flash to 85 percent; the bolts keep their reach
    // and only get thinner as fade drops.
    const double fade = 1 - 0.55 * t, flicker = frame % 2 ? 0.85 : 1.0;
    const double R = std::min(w, h) / 2 - 6;
    glow(cr, cx, cy, R * flicker, halo, 0.85 * fade);
    for (int k = 0; k < 7; ++k) {
        // The forks are about 0.9 radians apart and two neighbours can close in by at most 0.7, so
        // they do not cross over in direction.
        const double a = k * 2 * M_PI / 7 + rnd.uniform(-0.35, 0.35), r = R * rnd.uniform(0.7, 0.95);
        bolt(cr, {cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)}, rnd, 14, kWhite, halo, edge, 11 * fade);
    }
    // Comes after the bolts to cover the point where they all start.
    star(cr, cx, cy, 62 * flicker, 26, 8, rnd.uniform(0, 45));
    fillFlat(cr, lighten(halo, 0.55), fade);
    strokeLine(cr, edge, 4, fade);
    circle(cr, cx, cy, 24 * flicker);
    fillFlat(cr, kWhite, fade);
    cairo_new_path(cr);
}

// a thundercloud with a stern face and a bolt in hand
void zeus(Canvas& c, int effect, int frame, int frames) {
    // Cloud, face and bolt use fixed coordinates made for the 400 × 400 picture in the table. Only
    // the glow follows the measured centre, so another size would pull them apart.
    const auto [cr, w, h, cx, cy] = measure(c);
    glow(cr, cx, cy, 200, rgb(255, 240, 150), 0.5);
    for (Pt p : {Pt{120, 170}, Pt{200, 120}, Pt{290, 150}, Pt{320, 220}, Pt{90, 240}, Pt{200, 250}}) {
        circle(cr, p.x, p.y, 80);
        bold(cr, rgb(236, 240, 250), p.y - 80, p.y + 80, 6);
    }
    // The first pass outlines each disc, which leaves lines inside the cloud where discs overlap.
    // Repainting them at 76, just inside the outlines, hides those and keeps the outer rim. Both
    // lists must hold the same points.
    for (Pt p : {Pt{120, 170}, Pt{200, 120}, Pt{290, 150}, Pt{320, 220}, Pt{90, 240}, Pt{200, 250}}) {
        circle(cr, p.x, p.y, 76);
        fillFlat(cr, rgb(236, 240, 250));
    }
    cairo_new_path(cr);
    // Mirrored about x = 200. The inner end of each brow is lower (165 against 150), which gives
    // the frown.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 200 + side * 30, 165);
        cairo_line_to(cr, 200 + side * 80, 150);
        strokeLine(cr, kDark, 10);
        circle(cr, 200 + side * 55, 185, 14);
        fillFlat(cr, kDark);
    }
    cairo_new_path(cr);
    // The curve stays open: the fill closes it with a straight line, but the stroke does not, so
    // the beard has no line along its top.
    cairo_move_to(cr, 130, 230);
    cairo_curve_to(cr, 140, 360, 260, 360, 270, 230);
    fillFlat(cr, kWhite);
    strokeLine(cr, rgb(180, 186, 200), 4);
    polygon(cr, {{330, 200}, {280, 290}, {318, 290}, {290, 380}, {370, 260}, {330, 260}, {360, 200}});
    bold(cr, rgb(255, 220, 40), 200, 380, 5);
}

void water(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    Rand rnd(seedOf(effect, frame));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.97, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.15, 0.35, 0.75, 0.95, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.5, 0.85, 0.05);
    roundRect(cr, 15, 0, w - 30, h, 30);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The alpha falls with the column: about 0.68 at y = 40 and under 0.02 at the last ripple, y =
    // 1090, for a height of 1120.
    for (double y = 40; y < h; y += 70) {   // ripples down the column
        cairo_new_path(cr);
        cairo_move_to(cr, 22, y);
        cairo_curve_to(cr, 45, y - 14, 75, y + 14, w - 22, y);
        strokeLine(cr, kWhite, 5, 0.7 * (1 - y / h));
    }
    for (int k = 0; k < 6; ++k) {   // foam at the top
        circle(cr, 20 + k * 16, 18 + rnd.uniform(-6, 6), 16);
        fillFlat(cr, kWhite, 0.9);
    }
    cairo_new_path(cr);
}

void curse(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // One full turn is split evenly over the frames, so the step from the last back to the first
    // is as large as the others and the loop has no jump. It divides by frames directly, so the
    // painter needs a row with at least one frame.
    const double spin = frame * 2 * M_PI / frames;
    for (int k = 0; k < 3; ++k) {   // wisps circling the skull
        const double a = spin + k * 2 * M_PI / 3;
        // Without a fresh path cairo_arc would draw a line from the previous wisp to this one.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 58, a, a + 1.3);
        strokeLine(cr, rgb(170, 80, 220), 10, 0.7);
        strokeLine(cr, rgb(230, 180, 255), 3, 0.9);
    }
    glow(cr, cx, cy, 50, rgb(150, 60, 200), 0.6);
    circle(cr, cx, cy - 6, 30);
    bold(cr, rgb(220, 200, 240), cy - 36, cy + 24, 4);
    roundRect(cr, cx - 18, cy + 14, 36, 18, 6);
    bold(cr, rgb(220, 200, 240), cy + 14, cy + 32, 4);
    for (int side : {-1, 1}) {
        circle(cr, cx + side * 12, cy - 6, 8 + (frame % 2));
        fillFlat(cr, rgb(90, 20, 120));
    }
    cairo_new_path(cr);
}

void beam(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The colour changes only across the width, clear at both sides and white in the middle, so
    // all pixel rows are alike.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.27, 0.43, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 0.27, 0.43, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.27, 0.43, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.27, 0.43, 0);
    rect(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void nuclear(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    // The first frame is the flash alone. The cloud starts with the second, which at t = 0.25 has
    // grow at about 0.66.
    if (frame == 0) {   // the flash
        glow(cr, cx, cy, w * 0.75, kWhite, 1.0);
        glow(cr, cx, cy, w * 0.45, rgb(255, 250, 200), 1.0);
        return;
    }
    const double fade = 1 - t * 0.7, grow = 0.55 + 0.45 * t;
    glow(cr, cx, cy, w * 0.7 * grow, rgb(255, 200, 80), 0.6 * fade);
    // A stem widening to the ground, a ring of dust, and a cap of billowing puffs.
    const double top = cy - 40 * grow, foot = cy + h * 0.38;
    polygon(cr, {{cx - 22 * grow, top}, {cx + 22 * grow, top}, {cx + 48 * grow, foot}, {cx - 48 * grow, foot}});
    fillShaded(cr, rgb(255, 150, 50), top, foot, fade);
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) {
        const double x = cx + (k - 2) * 30 * grow;
        circle(cr, x, foot - 4, 24 * grow);
        fillFlat(cr, rgb(220, 170, 130), 0.8 * fade);
    }
    // Offsets from the top of the stem, then the radius, at full size. The highest puff reaches 58
    // + 50 = 108 above the stem top, which the shading range of 110 below allows for; a taller one
    // needs that range raised too.
    const double puffs[7][3] = {{-62, -10, 40}, {62, -10, 40}, {-34, -40, 46}, {34, -40, 46},
                                {0, -58, 50}, {-30, 6, 36}, {30, 6, 36}};
    // All the dark discs go down before any coloured one. The coloured pass is 5 pixels smaller
    // and covers the overlaps, so the rim reads round the joined cap and not round each puff.
    for (const auto& p : puffs) {
        circle(cr, cx + p[0] * grow, top + p[1] * grow, p[2] * grow);
        fillFlat(cr, darken(rgb(255, 120, 40), 0.4), fade);
    }
    for (const auto& p : puffs) {
        circle(cr, cx + p[0] * grow, top + p[1] * grow, p[2] * grow - 5);
        fillShaded(cr, mix(rgb(255, 140, 50), rgb(150, 110, 100), t), top - 110 * grow, top + 40 * grow, fade);
    }
    circle(cr, cx, top - 30 * grow, 34 * grow * (1 - t * 0.6));
    fillFlat(cr, rgb(255, 246, 190), fade);
    cairo_new_path(cr);
}

void cross(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    glow(cr, cx, cy, 84, rgb(255, 236, 150), 0.9);
    // The arms run from cy - 22 to cy + 6, above the middle, which leaves the lower limb longer.
    // Top and bottom keep 18 pixels from the picture's edges.
    polygon(cr, {{cx - 14, 18}, {cx + 14, 18}, {cx + 14, cy - 22}, {cx + 50, cy - 22}, {cx + 50, cy + 6},
                 {cx + 14, cy + 6}, {cx + 14, h - 18}, {cx - 14, h - 18}, {cx - 14, cy + 6}, {cx - 50, cy + 6},
                 {cx - 50, cy - 22}, {cx - 14, cy - 22}});
    bold(cr, rgb(255, 226, 110), 18, h - 18, 4);
}

void ghost(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    const double fade = 1 - t * 0.7;
    for (int k = 0; k < 5; ++k) {
        // 1.26 is close to a fifth of a turn. The discs swing round by 2 radians as they move out
        // from 18 to 58 and shrink from 26 to 18.
        const double a = k * 1.26 + t * 2, d = 18 + 40 * t;
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 26 - 8 * t);
        fillFlat(cr, rgb(210, 200, 255), 0.7 * fade);
    }
    glow(cr, cx, cy, 60, kWhite, 0.6 * fade);
    cairo_new_path(cr);
}

void rosarySkill(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const double t = progress(frame, frames);
    const double fade = 1 - t * 0.4;
    for (int k = 0; k < 16; ++k) {   // rays
        const double a = k * M_PI / 8 + frame * 0.1;
        polygon(cr, {{cx, cy}, {cx + 105 * std::cos(a - 0.07), cy + 105 * std::sin(a - 0.07)},
                     {cx + 105 * std::cos(a + 0.07), cy + 105 * std::sin(a + 0.07)}});
        fillFlat(cr, rgb(255, 236, 150), 0.5 * fade);
    }
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
        // Starts at the top, since y points down. The beads stay in place while the rays and the
        // star turn with the frame.
        const double a = -M_PI / 2 + k * 2 * M_PI / 7;
        circle(cr, cx + 70 * std::cos(a), cy + 70 * std::sin(a), 14);
        // The shading range spans the whole ring, not one bead, so upper beads come out lighter
        // than lower ones.
        bold(cr, rgb(255, 215, 80), cy - 90, cy + 90, 3);
    }
    star(cr, cx, cy, 46, 18, 8, frame * 8);
    bold(cr, rgb(255, 240, 170), cy - 46, cy + 46, 3);
}

// a chevron pointing down at the falling weapon
void dropMark(Canvas& c, int effect, int frame, int frames) {
    const auto [cr, w, h, cx, cy] = measure(c);
    polygon(cr, {{6, 8}, {w - 6, 8}, {w / 2, h - 6}});
    bold(cr, kKnife, 8, h - 6, 4);
    polygon(cr, {{w / 2 - 7, 14}, {w / 2 + 7, 14}, {w / 2, 38}});
    fillFlat(cr, kWhite, 0.7);
    cairo_new_path(cr);
}

// a red frame fading into the middle of the screen
// The red glow at the screen's edge, drawn at twice its size and pulsing down to 1.85 times. It is
// larger than half the screen, so that it covers the screen at every scale of the pulse and its own
// border never shows: strongest along the border, fading inward by the distance to the nearest
// side (which keeps the corners seamless).
void countdownEdge(Canvas& c, int, int, int) {
    const int w = c.w(), h = c.h();
    constexpr double kSolid = 45, kFade = 80, kPeak = 0.85;   // picture pixels from the border
    cairo_surface_t* s = c.surface();
    // Cairo must finish pending drawing before the pixels are touched directly; the mark_dirty
    // call after the loops tells it they have changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may be more than 4 × w, so rows are found through the byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Measured from the pixel's centre, so the first and last columns both get 0.5 and the
            // frame is symmetrical.
            const double d = std::min({x + 0.5, w - x - 0.5, y + 0.5, h - y - 0.5});
            // t stays 0 up to 45 pixels from the border and reaches 1 at 125, where the picture is
            // fully clear. Halfway, at 85, the alpha is 0.85 × 0.25, about 0.21.
            const double t = std::clamp((d - kSolid) / kFade, 0.0, 1.0);
            const double a = kPeak * (1 - t) * (1 - t);
            // Premultiplied ARGB, as cairo keeps it.
            const auto channel = [a](double v) { return static_cast<uint32_t>(std::lround(v * a * 255)); };
            // channel(1) is the alpha itself. At the border a is 0.85, which gives alpha 217, red
            // 202, and green and blue 43; no colour exceeds the alpha, as premultiplied pixels
            // require.
            row[x] = (channel(1) << 24) | (channel(0.93) << 16) | (channel(0.2) << 8) | channel(0.2);
        }
    }
    cairo_surface_mark_dirty(s);
}

// The last value of a row is the effect number for its painter, so a painter used twice needs two
// numbers: thunderRing takes both its colours and its seed from it. Sizes are tied to the pixel
// constants in the painters, so changing one means checking the other.
constexpr PictureRow kRows[] = {
    FRAMES(GS "effect/weapon/fireshuri/%d.png", 0, 5, 340, 340, fireBlast, kBlast),
    FRAMES(GS "effect/spark/%d.png", 1, 3, 120, 120, spark, kSpark),
    FRAMES(GS "effect/broken/smoke/%d.png", 0, 4, 260, 260, smoke, kSmoke),
    FRAMES(GS "effect/zoom/%d.png", 0, 2, 621, 1104, zoom, kZoom),
    FRAMES(GS "effect/firebuff/firebuff_%d.png", 0, 4, 160, 160, fireBuff, kFireBuff),
    FRAMES(GS "effect/drill/effect_drill_%d.png", 0, 3, 96, 96, drill, kDrill),
    FRAMES(GS "effect/thunderknife/%d.png", 0, 5, 280, 280, thunderRing, kThunderKnife),
    FRAMES(GS "effect/thundershuriken/%d.png", 0, 5, 280, 280, thunderRing, kThunderShuriken),
    FRAMES(GS "effect/curse/effect_curse_%d.png", 0, 4, 150, 150, curse, kCurse),
    FRAMES(GS "effect/nuclear/nuclear_effect_%d.png", 0, 4, 240, 345, nuclear, kNuclear),
    FRAMES(GS "effect/ghost/effect_ghost_%d.png", 0, 2, 150, 150, ghost, kGhost),
    FRAMES(GS "effect/rosary/rosary_skill_%d.png", 0, 4, 220, 220, rosarySkill, kRosarySkill),
    FRAMES(GS "effect/solarsystem/die_%d.png", 0, 4, 220, 220, solarDie, kSolarDie),
    PIC(GS "effect/thunderknife/zeus.png", 400, 400, zeus, kZeus),
    PIC(GS "effect/poseidon/water.png", 120, 1120, water, kWater),
    PIC(GS "effect/weapon/beam/beam.png", 60, 240, beam, kBeam),
    PIC(GS "effect/cross/cross_effect_1.png", 170, 170, cross, kCross),
    PIC(GS "effect/dropweapon.png", 52, 64, dropMark, kDropMark),
    PIC(GS "effect/countdown/edge.png", 711, 1194, countdownEdge, kCountdownEdge),
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const PictureRow> effectPictures() { return kRows; }

}  // namespace gen
