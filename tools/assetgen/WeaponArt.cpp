// Weapons: eleven shurikens and thirteen knives, each its own silhouette and colour. Knives point up
// with the tip at the top edge and their guard at the pivot their anchor point gives them.
#include "Painters.h"

#include "content/tables/WeaponRows.h"

#include <algorithm>
#include <cmath>

namespace gen {

using namespace art;

namespace {

// Paints the shurikens, knives, weapon thumbnails, projectile parts and player bars into canvases
// through cairo, with all shapes computed in code. paintWeapon picks a routine by type number, and
// the two thumbnail painters call it on a temporary canvas and then place that picture scaled, so
// a change to a weapon's look reaches its thumbnail too. The helpers share the context's single
// current path: a shape is built, filled and outlined, and often cleared so the next shape does
// not pick it up. Later shapes cover earlier ones, so the drawing order is part of each picture. A
// type or part number without a case adds no shape.
constexpr Rgb kSteel = rgb(196, 204, 214);
constexpr Rgb kIron = rgb(92, 98, 110);
constexpr Rgb kWood = rgb(132, 84, 48);

// A star of `points` blades round (cx, cy); `curve` bends the blades like a pinwheel.
void bladeStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot, double curve) {
    cairo_new_path(cr);
    for (int k = 0; k < points; ++k) {
        const double a = rot * M_PI / 180 + k * 2 * M_PI / points;
        const double b = a + M_PI / points;
        const Pt tip{cx + outer * std::cos(a), cy + outer * std::sin(a)};
        const Pt valley{cx + inner * std::cos(b), cy + inner * std::sin(b)};
        // The control point sits at 60% of the blade's length, turned by `curve` away from the
        // tip's direction. Only the edge running out to the tip bends; the edge back to the valley
        // stays a straight line, which gives the pinwheel look.
        const Pt ctrl{cx + outer * 0.6 * std::cos(a + curve), cy + outer * 0.6 * std::sin(a + curve)};
        // The outline starts at the valley before the first tip. The last valley of the loop falls
        // on the same spot one full turn later, so closing the path adds no visible edge.
        if (k == 0) cairo_move_to(cr, cx + inner * std::cos(a - M_PI / points), cy + inner * std::sin(a - M_PI / points));
        cairo_curve_to(cr, ctrl.x, ctrl.y, tip.x, tip.y, tip.x, tip.y);
        cairo_line_to(cr, valley.x, valley.y);
    }
    cairo_close_path(cr);
}

// Paints a ring-coloured disc and a dark centre of 45% of its radius, then clears the path so the
// caller's next shape starts clean. Call it after the blades, since it covers the point where they
// meet.
void hub(cairo_t* cr, double cx, double cy, double r, Rgb ring) {
    circle(cr, cx, cy, r);
    bold(cr, ring, cy - r, cy + r, 3);
    circle(cr, cx, cy, r * 0.45);
    fillFlat(cr, kDark);
    cairo_new_path(cr);
}

// Draws into a square of side `s`; the radius stops 4 pixels short of the edge to leave room for
// the outline. Type 9 has no case here because paintWeapon sends it to drawRosary.
void drawShuriken(cairo_t* cr, int type, double s) {
    const double c = s / 2, R = s / 2 - 4;
    switch (type) {
        case 0:   // normal: four straight steel blades, green hub
            bladeStar(cr, c, c, R, R * 0.32, 4, -90, 0);
            bold(cr, kSteel, 0, s, 4);
            hub(cr, c, c, R * 0.28, kShuriken);
            break;
        case 1:   // fire: curved red blades with flame tips
            bladeStar(cr, c, c, R, R * 0.34, 4, -90, 0.6);
            bold(cr, rgb(232, 80, 40), 0, s, 4);
            // A smaller star with the same rotation and bend lies inside the first, so the inner
            // flame follows each blade.
            bladeStar(cr, c, c, R * 0.62, R * 0.25, 4, -90, 0.6);
            fillFlat(cr, kKnife);
            cairo_new_path(cr);
            hub(cr, c, c, R * 0.22, rgb(255, 140, 40));
            break;
        case 2:   // fast: three long swept cyan blades
            bladeStar(cr, c, c, R, R * 0.22, 3, -90, 0.9);
            bold(cr, rgb(60, 170, 230), 0, s, 4);
            hub(cr, c, c, R * 0.22, kWhite);
            break;
        case 3:   // grow: six leaf blades in lime
            bladeStar(cr, c, c, R, R * 0.5, 6, -90, 0.35);
            bold(cr, rgb(120, 196, 70), 0, s, 4);
            circle(cr, c, c, R * 0.38);
            bold(cr, rgb(80, 150, 60), c - R * 0.38, c + R * 0.38, 3);
            hub(cr, c, c, R * 0.2, kKnife);
            break;
        case 4: {   // thunder: lightning blades, yellow on electric blue
            bladeStar(cr, c, c, R, R * 0.36, 4, -45, 0);
            bold(cr, rgb(40, 90, 200), 0, s, 4);
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, c, c);
                // The blades start at -45 degrees and are 90 apart, so the same offset puts one
                // bolt on each blade. The bolt's length follows R while its thickness is in fixed
                // pixels.
                cairo_rotate(cr, k * M_PI / 2 - M_PI / 4);
                polygon(cr, {{R * 0.2, -4}, {R * 0.55, -10}, {R * 0.5, 2}, {R * 0.85, -3}, {R * 0.45, 10}, {R * 0.5, 0}});
                // Cairo fixes path points in place as they are added, so undoing the rotation here
                // keeps the bolt where it was built and only the painting happens in plain picture
                // coordinates.
                cairo_restore(cr);
                fillFlat(cr, rgb(255, 240, 60));
                cairo_new_path(cr);
            }
            hub(cr, c, c, R * 0.22, rgb(73, 255, 249));
            break;
        }
        case 5:   // slow: a heavy eight-toothed bronze saw
            // An inner radius of 78% leaves teeth only 22% of R deep, which reads as a saw and not
            // as blades.
            bladeStar(cr, c, c, R, R * 0.78, 8, -90, 0.25);
            bold(cr, rgb(168, 110, 60), 0, s, 4);
            circle(cr, c, c, R * 0.62);
            strokeLine(cr, rgb(110, 70, 40), 4);
            cairo_new_path(cr);
            hub(cr, c, c, R * 0.3, rgb(200, 150, 90));
            break;
        case 6:   // ghost: three wispy pale swirls
            bladeStar(cr, c, c, R, R * 0.3, 3, -90, 1.3);
            fillShaded(cr, rgb(200, 190, 250), 0, s, 0.85);
            strokeLine(cr, rgb(120, 100, 200), 4);
            cairo_new_path(cr);
            circle(cr, c, c, R * 0.28);
            fillFlat(cr, kWhite);
            cairo_new_path(cr);
            for (int side : {-1, 1}) {
                circle(cr, c + side * R * 0.1, c - 2, R * 0.06);
                fillFlat(cr, kDark);
            }
            cairo_new_path(cr);
            break;
        case 7:   // mace: a spiked iron ball with four short spikes
            bladeStar(cr, c, c, R * 0.95, R * 0.5, 8, -90, 0);
            bold(cr, kIron, 0, s, 4);
            circle(cr, c, c, R * 0.52);
            bold(cr, rgb(130, 60, 60), c - R * 0.5, c + R * 0.5, 3);
            hub(cr, c, c, R * 0.2, kSteel);
            break;
        case 8:   // bullet: four barrels round a brass drum
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, c, c);
                cairo_rotate(cr, k * M_PI / 2);
                // The barrel reaches from the centre to the rim and is turned in quarter steps.
                // The rotation is undone before painting, so the 0 to s span given to bold is in
                // picture coordinates for all four barrels. The drum drawn afterwards hides their
                // inner ends.
                roundRect(cr, -9, -R, 18, R, 5);
                cairo_restore(cr);
                bold(cr, rgb(80, 86, 96), 0, s, 3);
            }
            circle(cr, c, c, R * 0.5);
            bold(cr, rgb(214, 170, 70), c - R * 0.5, c + R * 0.5, 4);
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3;
                circle(cr, c + R * 0.28 * std::cos(a), c + R * 0.28 * std::sin(a), R * 0.08);
                fillFlat(cr, kDark);
            }
            cairo_new_path(cr);
            break;
        case 10:   // AI: a white hexagonal drone with a red eye
            bladeStar(cr, c, c, R, R * 0.45, 3, -90, -0.5);
            bold(cr, rgb(70, 110, 200), 0, s, 4);
            // 0.866 is the cosine of 30 degrees, the ratio between the distance to a hexagon's
            // side and to its corner. It puts the six valleys in the middle of the sides, so the
            // star turns into a plain hexagon.
            star(cr, c, c, R * 0.48, R * 0.48 * 0.866, 6, 0);
            bold(cr, kPanel, c - R * 0.5, c + R * 0.5, 4);
            glow(cr, c, c, R * 0.35, kGem, 0.8);
            circle(cr, c, c, R * 0.16);
            fillFlat(cr, kGem);
            cairo_new_path(cr);
            break;
    }
}

// `lit` is how many of the seven beads glow, counted clockwise from the top. Zero or less lights
// none, 3 lights beads 0 to 2, and 7 or more lights them all and turns the centre white. The
// string's radius stays 12 pixels inside the edge so that beads of radius 10 and their outlines
// fit.
void drawRosary(cairo_t* cr, double s, int lit) {
    const double c = s / 2, R = s / 2 - 12;
    circle(cr, c, c, R);
    strokeLine(cr, rgb(120, 80, 40), 4);
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 7;
        const double x = c + R * std::cos(a), y = c + R * std::sin(a);
        // The glow goes down before its bead, so the bead stays crisp on top of it.
        if (k < lit) glow(cr, x, y, 16, rgb(255, 230, 120), 0.9);
        circle(cr, x, y, 10);
        bold(cr, k < lit ? rgb(255, 215, 80) : rgb(150, 100, 60), y - 10, y + 10, 3);
    }
    star(cr, c, c, R * 0.55, R * 0.2, 4, 0);
    bold(cr, rgb(230, 190, 90), c - R * 0.55, c + R * 0.55, 3);
    circle(cr, c, c, R * 0.16);
    fillFlat(cr, lit >= 7 ? kWhite : kGem);
    cairo_new_path(cr);
}

// drawKnifeType fills this by position, so the field order must stay blade, guard, handle, style.
// Styles 0 and 7 share one outline, and 7 adds drops on top; a style without its own case also
// gets the straight blade.
struct KnifeLook {
    Rgb blade, guard, handle;
    int style;   // 0 straight, 1 flame, 2 zigzag, 3 wavy, 4 laser, 5 needle, 6 drill, 7 drip
};

// Straight-bladed knives: tip at the top edge, guard at `guardY`, handle to the bottom.
void drawKnife(cairo_t* cr, double w, double h, double guardY, const KnifeLook& k) {
    // `bw` is half the blade's width, held down by both the picture's width and the blade's length
    // so a short blade does not turn squat. With w = 60 and guardY = 80 the limits are 21.6 and
    // 17.6, so the blade is about 35 pixels wide at the guard.
    const double c = w / 2, bw = std::min(w * 0.36, guardY * 0.22), line = 3;
    // Handle and pommel.
    roundRect(cr, c - w * 0.14, guardY, w * 0.28, h - guardY - 10, 5);
    bold(cr, k.handle, guardY, h, line);
    for (double y = guardY + 10; y < h - 16; y += 9) {
        cairo_new_path(cr);
        cairo_move_to(cr, c - w * 0.13, y);
        cairo_line_to(cr, c + w * 0.13, y + 4);
        strokeLine(cr, darken(k.handle, 0.4), 2);
    }
    circle(cr, c, h - 8, w * 0.15);
    bold(cr, k.guard, h - 14, h - 2, line);
    // Blade.
    cairo_new_path(cr);
    // Each case only builds the blade's outline as the current path; closing and painting come
    // after the switch and are common to the styles, apart from the laser.
    switch (k.style) {
        case 1:   // flame edge
            cairo_move_to(cr, c, 3);
            for (int s = 0; s < 4; ++s) {
                const double y = 3 + (guardY - 3) * (s + 1) / 4;
                // The right edge alternates between 0.6 and 1.0 of `bw`. With guardY = 83 its
                // corners lie at y = 17, 37, 57 and 77, while the left edge below has its corners
                // at 71, 51, 31 and 11 on the way back up, so the two sides flicker out of step.
                cairo_line_to(cr, c + bw * (0.6 + 0.4 * (s % 2)), y - 6);
            }
            cairo_line_to(cr, c - bw, guardY);
            for (int s = 3; s >= 0; --s) cairo_line_to(cr, c - bw * (0.5 + 0.4 * ((s + 1) % 2)), 3 + (guardY - 3) * s / 4 + 8);
            break;
        case 2:   // lightning zigzag
            cairo_move_to(cr, c, 3);
            cairo_line_to(cr, c + bw, guardY * 0.35);
            cairo_line_to(cr, c + bw * 0.1, guardY * 0.45);
            cairo_line_to(cr, c + bw, guardY * 0.75);
            cairo_line_to(cr, c + bw * 0.6, guardY);
            cairo_line_to(cr, c - bw, guardY);
            cairo_line_to(cr, c - bw * 0.2, guardY * 0.62);
            cairo_line_to(cr, c - bw, guardY * 0.55);
            break;
        case 3:   // wavy kris
            cairo_move_to(cr, c, 3);
            // The two edges swap widths at each step: at s = 1 the right is 0.9 and the left 0.45
            // of `bw`, at s = 2 the reverse. The total stays 1.35 of `bw`, so the blade snakes
            // from side to side without getting thicker or thinner.
            for (int s = 1; s <= 6; ++s) cairo_line_to(cr, c + bw * (s % 2 ? 0.9 : 0.45), 3 + (guardY - 3) * s / 6);
            for (int s = 6; s >= 1; --s) cairo_line_to(cr, c - bw * (s % 2 ? 0.45 : 0.9), 3 + (guardY - 3) * s / 6);
            break;
        case 4:   // laser
            roundRect(cr, c - bw * 0.7, 3, bw * 1.4, guardY - 3, bw * 0.7);
            break;
        case 5:   // needle
            cairo_move_to(cr, c, 3);
            cairo_line_to(cr, c + bw * 0.35, guardY);
            cairo_line_to(cr, c - bw * 0.35, guardY);
            break;
        case 6: {   // drill cone with spiral grooves
            cairo_move_to(cr, c, 3);
            // The cone is a quarter wider than other blades. As `bw` is at most 0.36 of the width,
            // its half width is at most 0.45 of it and stays inside the picture.
            cairo_line_to(cr, c + bw * 1.25, guardY);
            cairo_line_to(cr, c - bw * 1.25, guardY);
            break;
        }
        default:   // straight, and the poison dagger
            cairo_move_to(cr, c, 3);
            cairo_curve_to(cr, c + bw * 0.9, guardY * 0.3, c + bw, guardY * 0.7, c + bw, guardY);
            cairo_line_to(cr, c - bw, guardY);
            cairo_curve_to(cr, c - bw, guardY * 0.7, c - bw * 0.9, guardY * 0.3, c, 3);
            break;
    }
    cairo_close_path(cr);
    if (k.style == 4) {
        glow(cr, c, guardY / 2, guardY / 1.6, k.blade, 0.5);
        // The beam's outline is built again because the glow has been painted since the switch.
        // The halo must come first so that the solid beam and its white core lie over it.
        roundRect(cr, c - bw * 0.7, 3, bw * 1.4, guardY - 3, bw * 0.7);
        fillFlat(cr, k.blade);
        strokeLine(cr, darken(k.blade, 0.3), 2);
        roundRect(cr, c - bw * 0.25, 8, bw * 0.5, guardY - 12, bw * 0.25);
        fillFlat(cr, kWhite);
    } else {
        // The outline is needed twice, once for painting and once as a clip. The copy belongs to
        // this function and is freed at the end of the branch.
        cairo_path_t* blade = cairo_copy_path(cr);
        bold(cr, k.blade, 0, guardY, line);
        // The bright edge: the blade's left half lighter.
        cairo_save(cr);
        cairo_append_path(cr, blade);
        // The clip keeps the highlight, grooves and drops inside the blade; the grooves are drawn
        // across the whole picture and rely on it. It must be lifted by the restore below before
        // the guard is drawn, as the guard is wider than the blade.
        cairo_clip(cr);
        rect(cr, 0, 0, c, guardY);
        fillFlat(cr, kWhite, 0.28);
        if (k.style == 6)
            for (double y = 16; y < guardY; y += 14) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y + 10);
                cairo_line_to(cr, w, y - 6);
                strokeLine(cr, darken(k.blade, 0.45), 3);
            }
        if (k.style == 7)
            for (int d = 0; d < 3; ++d) {
                // The three drops step down to the right: 45%, 60% and 75% of the way to the
                // guard, at -0.4, 0 and 0.4 of `bw` from the middle.
                circle(cr, c - bw * 0.4 + d * bw * 0.4, guardY * (0.45 + 0.15 * d), 3.5);
                fillFlat(cr, rgb(170, 255, 90));
            }
        cairo_restore(cr);
        cairo_path_destroy(blade);
    }
    cairo_new_path(cr);
    // Guard.
    roundRect(cr, c - w * 0.48, guardY - 5, w * 0.96, 10, 4);
    bold(cr, k.guard, guardY - 5, guardY + 5, line);
}

// Needs a row in WeaponRows for `type`, because the anchor is read before the type is matched. The
// anchor counts up from the bottom while y counts down, hence the subtraction: a height of 100
// with an anchor of 0.3 puts the guard at y = 70.
void drawKnifeType(cairo_t* cr, int type, double w, double h) {
    // Guard at the pivot: the anchor's height from the bottom of the picture.
    const double guardY = h * (1 - WeaponRows::row(type).picture.anchorY);
    switch (type) {
        case 11: drawKnife(cr, w, h, guardY, {kSteel, kKnife, kWood, 0}); break;
        case 12: drawKnife(cr, w, h, guardY, {rgb(240, 96, 40), rgb(90, 40, 30), rgb(70, 40, 36), 1}); break;
        case 13: drawKnife(cr, w, h, guardY, {rgb(230, 180, 60), kIron, rgb(60, 60, 70), 6}); break;
        case 15: drawKnife(cr, w, h, guardY, {rgb(255, 226, 60), rgb(40, 90, 200), rgb(30, 50, 110), 2}); break;
        case 17: drawKnife(cr, w, h, guardY, {rgb(150, 80, 200), rgb(60, 30, 80), rgb(40, 24, 50), 3}); break;
        case 18: drawKnife(cr, w, h, guardY, {rgb(255, 70, 110), kSteel, kIron, 4}); break;
        case 19: {
            // Drawn before the knife so the fire halo stays behind the blade.
            glow(cr, w / 2, guardY * 0.6, w * 0.7, rgb(255, 140, 40), 0.6);
            drawKnife(cr, w, h, guardY, {rgb(255, 170, 60), kGem, rgb(120, 40, 30), 0});
            break;
        }
        case 22: drawKnife(cr, w, h, guardY, {rgb(220, 226, 236), kShuriken, rgb(80, 90, 100), 5}); break;
        case 23: drawKnife(cr, w, h, guardY, {rgb(110, 200, 80), rgb(60, 120, 50), rgb(50, 70, 40), 7}); break;
        case 14: {   // circle knife: a chakram with a grip across it and a point at the top
            // `c` serves as both the x and the y of the centre, so the ring fills the top square
            // of the picture and ignores `h` and the guard height. The 6 pixels left over hold the
            // spikes, which reach 5 beyond the ring.
            const double c = w / 2, R = w / 2 - 6;
            polygon(cr, {{c - 8, 10}, {c, 1}, {c + 8, 10}});
            bold(cr, kSteel, 0, 12, 3);
            circle(cr, c, c, R);
            // Starts the inner circle as a separate piece; without this cairo would join it to the
            // outer one with a straight line. The even-odd rule then leaves the middle empty.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, c, c, R * 0.62, 2 * M_PI, 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            fillShaded(cr, rgb(250, 150, 40), 0, w);
            strokeLine(cr, darken(rgb(250, 150, 40), 0.5), 3);
            // The fill rule stays set on the context, so it is put back to winding before other
            // shapes are filled.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_new_path(cr);
            for (int k = 0; k < 8; ++k) {
                // The half step of 22.5 degrees keeps the spikes clear of the straight-up
                // direction, where the separate point already stands.
                const double a = k * M_PI / 4 + M_PI / 8;
                polygon(cr, {{c + R * std::cos(a - 0.12), c + R * std::sin(a - 0.12)},
                             {c + (R + 5) * std::cos(a), c + (R + 5) * std::sin(a)},
                             {c + R * std::cos(a + 0.12), c + R * std::sin(a + 0.12)}});
                bold(cr, kSteel, 0, w, 2);
            }
            roundRect(cr, c - R * 0.62, c - 7, R * 1.24, 14, 6);
            bold(cr, kWood, c - 7, c + 7, 3);
            break;
        }
        case 16: {   // poseidon: a trident on a long shaft
            const double c = w / 2;
            roundRect(cr, c - 5, 60, 10, h - 66, 4);
            bold(cr, rgb(200, 160, 60), 60, h, 3);
            cairo_new_path(cr);
            // One closed outline: along the fork's outer curve from left to right, then back along
            // the inner curve. The distances are fixed pixels measured from both sides, so a wider
            // picture widens the fork but keeps its height. At the middle it runs from y = 66 to
            // 80, 14 pixels thick.
            cairo_move_to(cr, 8, 20);
            cairo_curve_to(cr, 6, 70, 20, 80, c, 80);
            cairo_curve_to(cr, w - 20, 80, w - 6, 70, w - 8, 20);
            cairo_line_to(cr, w - 16, 26);
            cairo_curve_to(cr, w - 18, 58, w - 30, 66, c, 66);
            cairo_curve_to(cr, 30, 66, 18, 58, 16, 26);
            cairo_close_path(cr);
            bold(cr, rgb(60, 190, 200), 16, 80, 3);
            for (double x : {12.0, c, w - 12.0}) {   // the middle prong is the tip
                // Comparing doubles for equality works because the list holds a plain copy of `c`.
                // The middle prong starts at y = 2 and the outer two at 14.
                const double tip = x == c ? 2 : 14;
                polygon(cr, {{x - 7, 34.0 + (x == c ? 0 : 6)}, {x, tip}, {x + 7, 34.0 + (x == c ? 0 : 6)}});
                bold(cr, rgb(120, 230, 230), tip, 40, 3);
            }
            roundRect(cr, c - 11, 78, 22, 14, 5);
            bold(cr, kKnife, 78, 92, 3);
            // This band is fixed at half the height and does not use `guardY`, so it marks the
            // pivot only while the weapon's anchorY is 0.5.
            roundRect(cr, c - 9, h * 0.5 - 6, 18, 12, 4);   // the pivot band
            bold(cr, kKnife, h * 0.5 - 6, h * 0.5 + 6, 3);
            circle(cr, c, h - 8, 7);
            bold(cr, kKnife, h - 15, h - 1, 3);
            break;
        }
        case 20: {   // nuclear: a warhead blade, yellow with the radiation mark
            const double c = w / 2;
            // The two tail fins come first so that the body covers their inner edges.
            polygon(cr, {{c - 14, h - 40}, {4, h - 6}, {c - 8, h - 20}});
            bold(cr, kIron, h - 40, h, 3);
            polygon(cr, {{c + 14, h - 40}, {w - 4, h - 6}, {c + 8, h - 20}});
            bold(cr, kIron, h - 40, h, 3);
            cairo_new_path(cr);
            cairo_move_to(cr, c, 3);
            cairo_curve_to(cr, c + w * 0.42, 40, c + w * 0.36, h * 0.5, c + w * 0.3, h - 24);
            cairo_line_to(cr, c - w * 0.3, h - 24);
            cairo_curve_to(cr, c - w * 0.36, h * 0.5, c - w * 0.42, 40, c, 3);
            cairo_close_path(cr);
            bold(cr, rgb(250, 210, 40), 0, h, 3);
            // A fixed share of the height, not taken from the table: it meets the pivot when
            // anchorY is 0.46, and both have to change together.
            const double ry = h * 0.54;   // at the pivot
            circle(cr, c, ry, 17);
            fillFlat(cr, kDark);
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, c, ry);
                // Each wedge is one radian wide, centred on -90, 30 and 150 degrees. Starting the
                // path at the centre turns the arc into a pie slice, and the small dark disc below
                // covers the point where they meet.
                cairo_arc(cr, c, ry, 15, -M_PI / 2 + k * 2 * M_PI / 3 - 0.5, -M_PI / 2 + k * 2 * M_PI / 3 + 0.5);
                cairo_close_path(cr);
                fillFlat(cr, rgb(250, 210, 40));
            }
            circle(cr, c, ry, 4);
            fillFlat(cr, kDark);
            roundRect(cr, c - w * 0.3, h * 0.2, w * 0.6, 8, 3);
            fillFlat(cr, kDark, 0.8);
            cairo_new_path(cr);
            break;
        }
        case 21: {   // cross: a holy sword whose guard and grip make a cross
            const double c = w / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, c, 3);
            cairo_line_to(cr, c + 9, 18);
            cairo_line_to(cr, c + 9, guardY - 10);
            cairo_line_to(cr, c - 9, guardY - 10);
            cairo_line_to(cr, c - 9, 18);
            cairo_close_path(cr);
            bold(cr, kPanel, 0, guardY, 3);
            glow(cr, c, guardY, w * 0.6, rgb(255, 240, 160), 0.7);
            roundRect(cr, 3, guardY - 12, w - 6, 20, 6);
            bold(cr, rgb(240, 196, 60), guardY - 12, guardY + 8, 3);
            // The grip starts 30 pixels above the guard line and ends 8 above the bottom edge, so
            // it crosses the guard and forms the cross. It also hides the blunt end of the blade,
            // which stops at guardY - 10.
            roundRect(cr, c - 8, guardY - 30, 16, h - guardY + 22, 5);
            bold(cr, rgb(240, 196, 60), guardY - 30, h, 3);
            circle(cr, c, guardY - 2, 6);
            fillFlat(cr, kGem);
            cairo_new_path(cr);
            break;
        }
    }
}

}  // namespace

// Types up to 10 are round and use only the canvas width, so their canvas should be square; higher
// types use the height as well. The rosary is drawn here with no bead lit; paintWeaponPart draws
// it with a given number lit.
void paintWeapon(Canvas& c, int type, int, int) {
    if (type <= 10) {
        if (type == 9) drawRosary(c.cr(), c.w(), 0);
        else drawShuriken(c.cr(), type, c.w());
        return;
    }
    drawKnifeType(c.cr(), type, c.w(), c.h());
}

void paintWeaponThumb(Canvas& c, int type, int, int) {
    cairo_t* cr = c.cr();
    const double cw = c.w(), ch = c.h();
    // The sprite at its own size, turned and scaled into the thumbnail.
    const WeaponPicture& picture = WeaponRows::row(type).picture;
    const double w = picture.width, h = picture.height;
    const bool shuriken = type <= 10;
    glow(cr, cw / 2, ch / 2, ch * 0.55, shuriken ? kShuriken : kKnife, 0.45);
    // Knives lie diagonally, point up and right; round ones and shurikens stand as they are. Either
    // way the turned picture fits the thumbnail with a margin.
    const double turn = (shuriken || type == 14) ? 0 : 0.9;
    // Size of the upright box around the turned picture. It holds for turns between 0 and a
    // quarter circle, where sine and cosine are not negative. A 40 by 120 knife turned by 0.9
    // radians needs about 119 by 106.
    const double bw = w * std::cos(turn) + h * std::sin(turn), bh = w * std::sin(turn) + h * std::cos(turn);
    // Takes the tighter of the two fits, leaving 12 pixels at each side and 8 above and below, and
    // stops at 2.6 so small sprites are not blown up further. The 119 by 106 box in a 200 by 150
    // thumbnail gives min(1.48, 1.27, 2.6) = 1.27.
    const double scale = std::min({(cw - 24) / bw, (ch - 16) / bh, 2.6});
    cairo_save(cr);
    // Cairo applies these to the sprite in reverse order: its centre moves to the origin, it is
    // scaled and turned there, and then it moves to the thumbnail's centre. In another order it
    // would swing away from the middle.
    cairo_translate(cr, cw / 2, ch / 2);
    cairo_rotate(cr, turn);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -w / 2, -h / 2);
    Canvas sprite(static_cast<int>(w), static_cast<int>(h));
    paintWeapon(sprite, type, 0, 0);
    // Completes any pending drawing on the sprite before its surface is read as a source.
    cairo_surface_flush(sprite.surface());
    cairo_set_source_surface(cr, sprite.surface(), 0, 0);
    cairo_paint(cr);
    // Also puts back the earlier source, so the context does not keep the local sprite as its
    // source after the return.
    cairo_restore(cr);
}

void paintEtcThumb(Canvas& c, int id, int, int) {
    cairo_t* cr = c.cr();
    const double cw = c.w(), ch = c.h(), cx = cw / 2, cy = ch / 2;
    glow(cr, cx, cy, ch * 0.55, kGem, 0.35);
    // Draws an upright arrow around (x, y), from 62 units above to 44 below before scaling.
    // Painting happens inside the scaled state, so the outlines thicken along with the arrow.
    auto arrow = [&](double x, double y, double scale, Rgb fletch) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        roundRect(cr, -4, -40, 8, 80, 3);
        bold(cr, kWood, -40, 40, 2);
        polygon(cr, {{0, -62}, {14, -36}, {-14, -36}});
        bold(cr, kSteel, -62, -36, 3);
        polygon(cr, {{-4, 22}, {-14, 44}, {-4, 38}});
        bold(cr, fletch, 22, 44, 2);
        polygon(cr, {{4, 22}, {14, 44}, {4, 38}});
        bold(cr, fletch, 22, 44, 2);
        cairo_restore(cr);
    };
    auto bar = [&](double x, double y, double w) {
        roundRect(cr, x - w / 2, y - 12, w, 24, 12);
        bold(cr, kDark, y - 12, y + 12, 3);
        roundRect(cr, x - w / 2 + 6, y - 9, w - 12, 6, 3);
        fillFlat(cr, kKnife);
        cairo_new_path(cr);
    };
    switch (id) {
        case 0:
            arrow(cx - 20, cy, 1.1, kKnife);
            polygon(cr, {{cx + 60, cy - 45}, {cx + 85, cy - 10}, {cx + 35, cy - 10}});
            bold(cr, kShuriken, cy - 45, cy - 10, 3);
            roundRect(cr, cx + 50, cy - 12, 20, 40, 4);
            bold(cr, kShuriken, cy - 12, cy + 28, 3);
            break;
        case 1:
            // Fans three arrows out: the outer ones lie 55 pixels to the side and 12 lower, at cy
            // + 4 against cy - 8 for the middle one.
            for (int k = -1; k <= 1; ++k) arrow(cx + k * 55, cy - 8 + std::abs(k) * 12, 0.95, kKnife);
            bar(cx, cy + 62, 200);
            break;
        case 2:
            bar(cx, cy + 20, 220);
            for (int side : {-1, 1}) {
                // The bar reaches 110 pixels from the centre. Each arrowhead starts at 96 and ends
                // at 118, so it overlaps the bar's end and sticks out 8 pixels.
                polygon(cr, {{cx + side * 118, cy + 20}, {cx + side * 96, cy}, {cx + side * 96, cy + 40}});
                bold(cr, kGem, cy, cy + 40, 3);
            }
            text(cr, "+", 60, cx, cy - 35, kKnife, 4);
            break;
        case 3:
            arrow(cx, cy + 8, 1.55, kGem);
            break;
        case 4:
            roundRect(cr, 20, cy + 20, cw - 40, 26, 13);
            fillShaded(cr, rgb(120, 220, 255), cy + 20, cy + 46, 0.9);
            strokeLine(cr, rgb(40, 120, 180), 3);
            cairo_new_path(cr);
            glow(cr, cx, cy + 33, 110, rgb(120, 220, 255), 0.5);
            text(cr, "7", 100, cx, cy - 22, kWhite, 6, rgb(40, 120, 180));
            break;
        case 5:
        case 6: {
            const int weapon = id == 5 ? 11 : 0;
            const WeaponPicture& picture = WeaponRows::row(weapon).picture;
            const double w = picture.width, h = picture.height;
            Canvas sprite(static_cast<int>(w), static_cast<int>(h));
            paintWeapon(sprite, weapon, 0, 0);
            cairo_surface_flush(sprite.surface());
            cairo_save(cr);
            cairo_translate(cr, cx - 40, cy);
            // Brings either weapon to a height of 130 whatever its own size. The source offset of
            // minus half the size then centres it 40 pixels left of the middle, leaving room for
            // the text.
            const double scale = 130 / h;
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, sprite.surface(), -w / 2, -h / 2);
            cairo_paint(cr);
            cairo_restore(cr);
            text(cr, "+30%", 52, cx + 62, cy, id == 5 ? kKnife : kShuriken, 5);
            break;
        }
    }
}

// `i` matters only to the rosary, where it is the number of lit beads; the other parts ignore it.
void paintWeaponPart(Canvas& c, int part, int i, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2;
    switch (part) {
        case kRosary: drawRosary(cr, w, i); break;
        case kMace: {   // chain from the bottom (the shuriken's centre) to a spiked ball at the top
            // Links go up from the bottom every 14 pixels while y is above 44; a height of 100
            // gives 92, 78, 64 and 50. Each is 16 tall, so neighbours overlap by 2, and the ball
            // painted afterwards covers the top of the chain where they meet.
            for (double y = h - 8; y > 44; y -= 14) {
                cairo_save(cr);
                cairo_translate(cr, cx, y);
                cairo_scale(cr, 0.6, 1);
                circle(cr, 0, 0, 8);
                // The squeeze is undone before stroking, so the oval link gets a line of even
                // thickness; stroked while scaled, its sides would come out thinner than its ends.
                cairo_restore(cr);
                strokeLine(cr, kIron, 4);
            }
            star(cr, cx, 24, 22, 14, 8, 0);
            bold(cr, kIron, 2, 46, 3);
            circle(cr, cx, 24, 13);
            bold(cr, rgb(130, 60, 60), 11, 37, 3);
            break;
        }
        case kBullet:
            circle(cr, cx, h / 2, w / 2 - 3);
            bold(cr, rgb(230, 180, 60), 0, h, 3);
            glow(cr, cx - 3, h / 2 - 3, 7, kWhite, 0.8);
            break;
        case kArrowNormal:
        case kArrowBig: {
            const bool big = part == kArrowBig;
            const double head = big ? 70 : 30;
            if (big) glow(cr, cx, head * 0.6, w * 0.6, kKnife, 0.5);
            roundRect(cr, cx - w * 0.13, head - 6, w * 0.26, h - head - 4, 3);
            bold(cr, kWood, head, h, 2);
            polygon(cr, {{cx, 2}, {w - 2, head}, {cx, head - head * 0.22}, {2, head}});
            bold(cr, big ? kKnife : kSteel, 0, head, 3);
            const double f = big ? 50 : 26;
            polygon(cr, {{cx - w * 0.1, h - f - 6}, {2, h - 4}, {cx - w * 0.1, h - f * 0.35}});
            bold(cr, big ? kGem : kShuriken, h - f, h, 2);
            polygon(cr, {{cx + w * 0.1, h - f - 6}, {w - 2, h - 4}, {cx + w * 0.1, h - f * 0.35}});
            bold(cr, big ? kGem : kShuriken, h - f, h, 2);
            break;
        }
    }
}

void paintPlayer(Canvas& c, int part, int, int) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h(), cx = w / 2;
    // Builds one bar segment with each end round or square. Round ends stay 2 pixels inside the
    // segment, while square ends run right to its edge so that pieces can be set side by side
    // without a gap.
    auto barBody = [&](double x, double wid, bool roundLeft, bool roundRight) {
        const double r = h / 2 - 2;
        cairo_new_path(cr);
        if (roundLeft) cairo_arc(cr, x + r + 2, h / 2, r, M_PI / 2, 1.5 * M_PI);
        else {
            cairo_move_to(cr, x, h - 2);
            cairo_line_to(cr, x, 2);
        }
        if (roundRight) cairo_arc(cr, x + wid - r - 2, h / 2, r, 1.5 * M_PI, M_PI / 2);
        else {
            cairo_line_to(cr, x + wid, 2);
            cairo_line_to(cr, x + wid, h - 2);
        }
        cairo_close_path(cr);
        // cairo_clip uses up the current path, so a copy is kept for the outline. The outline is
        // stroked last, over the yellow stripe, and the copy is freed at the end.
        cairo_path_t* path = cairo_copy_path(cr);
        fillShaded(cr, rgb(70, 74, 84), 0, h);
        cairo_save(cr);
        cairo_clip(cr);
        rect(cr, x, 6, wid, 9);
        fillFlat(cr, kKnife);
        cairo_new_path(cr);
        rect(cr, x, 15, wid, 3);
        fillFlat(cr, darken(kKnife, 0.3));
        cairo_restore(cr);
        // Restoring the context lifts the clip but does not bring back the old path, so the
        // stripe's rectangle has to be cleared before the saved outline is added.
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        strokeLine(cr, rgb(30, 30, 34), 4);
        cairo_new_path(cr);
        cairo_path_destroy(path);
    };
    switch (part) {
        case kBar:
            barBody(0, w, true, true);
            for (int side : {-1, 1}) {
                // Each clamp is centred 40 pixels from its end of the bar: at a width of 300 they
                // cover 26 to 54 and 246 to 274.
                roundRect(cr, cx + side * (w / 2 - 40) - 14, 8, 28, h - 16, 8);
                bold(cr, kShuriken, 8, h - 8, 3);
            }
            break;
        case kLeftLongBar: barBody(0, w, true, false); break;
        case kRightLongBar: barBody(0, w, false, true); break;
        case kShieldBar: {
            roundRect(cr, 2, 4, w - 4, h - 8, (h - 8) / 2);
            fillShaded(cr, rgb(110, 220, 255), 4, h - 4, 0.75);
            strokeLine(cr, rgb(40, 140, 200), 4);
            cairo_new_path(cr);
            for (double x = 30; x < w; x += 60) {
                star(cr, x, h / 2, 8, 3, 4, 0);
                fillFlat(cr, kWhite, 0.8);
            }
            cairo_new_path(cr);
            break;
        }
        case kMuzzle:
        case kBigMuzzle:
        case kAddMuzzle: {
            const Rgb body = part == kBigMuzzle ? kGem : part == kAddMuzzle ? kShuriken : rgb(90, 96, 108);
            const double bw = w * 0.38;
            roundRect(cr, cx - bw / 2, 3, bw, h * 0.6, 5);
            bold(cr, lighten(body, 0.2), 0, h * 0.6, 3);
            roundRect(cr, cx - bw / 2 - 4, 3, bw + 8, 10, 4);
            bold(cr, kKnife, 3, 13, 3);
            // The ball is as wide as the canvas and rests at its bottom, so its centre is half a
            // width above the lower edge. It is painted after the barrel and lies over it where
            // they overlap.
            circle(cr, cx, h - w / 2, w / 2 - 3);
            bold(cr, body, h - w, h, 4);
            circle(cr, cx, h - w / 2, w * 0.16);
            fillFlat(cr, kKnife);
            cairo_new_path(cr);
            break;
        }
        case kGlowShuriken:
        case kGlowKnife: {
            const Rgb col = part == kGlowShuriken ? rgb(90, 230, 200) : kKnife;
            cairo_save(cr);
            cairo_translate(cr, cx, h / 2);
            // Stretches the round glow of radius h / 2 to a half width of w / 2, so it becomes an
            // oval that fills the canvas. Here the painting has to happen before the restore, or
            // the glow would stay round.
            cairo_scale(cr, w / h, 1);
            glow(cr, 0, 0, h / 2, col, 0.9);
            cairo_restore(cr);
            break;
        }
    }
}

}  // namespace gen
