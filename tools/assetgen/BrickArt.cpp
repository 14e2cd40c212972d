// Bricks: six skin sets (wood, stone, ice, steel, gold, lava rock), four colourways and emblems per
// set so the shapes of one wave tell apart; ten bosses built on their shape-file polygons; the nine
// planets of the final boss; the shards of broken bricks.
#include "Painters.h"
#include "Shapes.h"

#include <cmath>

namespace gen {

using namespace art;

namespace {

// The values double as row numbers in kSkins: drawBrick and paintFragment pass one skin number
// both as the table index and as the style, so the two orders must match.
enum Style { kWood, kStone, kIce, kSteel, kGold, kLava };

// The tones are indexed by the colourway from variantOf, so each skin needs four of them. The line
// and accent colours are shared by its colourways.
struct Skin {
    Rgb tones[4];
    Rgb line;     // texture lines
    Rgb accent;   // emblems and rivets
};

// Rows stand in Style order, wood first and lava last. The index is not checked, so callers must
// pass a skin from 0 to 5.
constexpr Skin kSkins[6] = {
    {{rgb(190, 120, 64), rgb(160, 98, 52), rgb(205, 150, 82), rgb(140, 84, 50)}, rgb(110, 64, 32), rgb(120, 120, 128)},
    {{rgb(142, 146, 152), rgb(122, 128, 120), rgb(160, 148, 130), rgb(110, 114, 130)}, rgb(80, 84, 90), rgb(200, 200, 196)},
    {{rgb(82, 164, 214), rgb(70, 140, 200), rgb(96, 180, 200), rgb(110, 150, 220)}, rgb(210, 240, 255), rgb(235, 250, 255)},
    {{rgb(96, 112, 132), rgb(84, 122, 118), rgb(116, 110, 128), rgb(70, 88, 110)}, rgb(50, 60, 72), rgb(196, 206, 218)},
    {{rgb(214, 160, 40), rgb(200, 134, 36), rgb(222, 176, 70), rgb(190, 120, 50)}, rgb(140, 90, 20), rgb(255, 236, 150)},
    {{rgb(70, 48, 64), rgb(56, 44, 60), rgb(84, 52, 52), rgb(48, 40, 56)}, rgb(255, 128, 32), rgb(255, 196, 64)},
};

// Colourway of a brick type: the 4 boxes, the long and tall boxes, the odd box and the triangles.
int variantOf(int type) {
    // The tests run upwards and each relies on the ones before it. Type 5 fails the first test and
    // gives 5 - 4 = 1, type 10 gives 3, and type 13 gives 13 - 11 = 2. Anything above 14 falls
    // through to 1. The results index Skin::tones, so they must stay within 0 to 3.
    if (type <= 3) return type;
    if (type <= 6) return type - 4;
    if (type <= 9) return type - 7;
    if (type == 10) return 3;
    if (type <= 14) return type - 11;
    return 1;
}

// The brick outline as a path: a rounded box or the right triangle with its right angle at corner k.
void brickPath(cairo_t* cr, int type, double w, double h, double inset) {
    // The inset keeps a centred stroke on the canvas. drawBrick passes 5 / 2 + 1 = 3.5, so its 5
    // pixel outline on a straight side covers 1 to 6 pixels from the edge.
    const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    if (type >= 11 && type <= 14) {
        // Right-angle corner: 11 lower left, 12 upper left, 13 lower right, 14 upper right.
        const Pt ll{x0, y1}, ul{x0, y0}, ur{x1, y0}, lr{x1, y1};
        if (type == 11) polygon(cr, {ll, ul, lr});
        else if (type == 12) polygon(cr, {ul, ur, ll});
        else if (type == 13) polygon(cr, {lr, ll, ur});
        else polygon(cr, {ur, lr, ul});
        return;
    }
    // This outline comes from the shape polygons in their own coordinates. Neither w, h nor the
    // inset is applied, so the canvas has to match the size the polygon was made for.
    if (type == 15) {
        int pw, ph;
        Polygon p = brickPolygons(15, pw, ph)[0];
        polygon(cr, p);
        return;
    }
    roundRect(cr, x0, y0, x1 - x0, y1 - y0, 14);
}

// Marks are placed over the whole w by h rectangle and may run past it, so the caller must set a
// clip to the outline first. All randomness comes from rnd; adding or reordering draws changes
// every later mark for the same seed.
void texture(cairo_t* cr, const Skin& skin, int style, double w, double h, Rand& rnd) {
    switch (style) {
        case kWood:
            // Lines start at 34 and step by 36, and none falls in the last 10 pixels. A height of
            // 100 gets lines at 34 and 70.
            for (double y = 34; y < h - 10; y += 36) {   // planks
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
                strokeLine(cr, skin.line, 3, 0.8);
            }
            // The number of strokes follows the area, so density stays even across sizes. An 84 by
            // 84 shard gives 7056 / 900 = 7.84, which lets k run from 0 to 7, eight strokes.
            for (int k = 0; k < w * h / 900; ++k) {   // grain
                const double x = rnd.uniform(0, w), y = rnd.uniform(0, h), len = rnd.uniform(14, 40);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
                strokeLine(cr, skin.line, 1.5, 0.35);
            }
            break;
        case kStone:
            // Odd rows start half a block to the left. Row 0 has joints at 0, 60, 120, while row 1
            // starts at -30 and has them at 30, 90, 150, so joints never line up between
            // neighbouring rows.
            for (int row = 0; row * 40 < h; ++row) {   // courses of blocks
                const double y = row * 40, shift = (row % 2) * 30;
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
                for (double x = -shift; x < w; x += 60) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y + 40);
                }
                // The course line and its joints are one path, so the translucent stroke does not
                // darken where they meet inside a row.
                strokeLine(cr, skin.line, 3, 0.55);
            }
            for (int k = 0; k < w * h / 300; ++k) {
                circle(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 3));
                fillFlat(cr, rnd.next() % 2 ? skin.line : skin.accent, 0.3);
            }
            break;
        case kIce:
            // The band runs parallel to the diagonal between the lower left and upper right
            // corners, cutting the left and top sides at 45% and 75% of their length.
            cairo_new_path(cr);   // gloss band
            cairo_move_to(cr, 0, h * 0.45);
            cairo_line_to(cr, w * 0.45, 0);
            cairo_line_to(cr, w * 0.75, 0);
            cairo_line_to(cr, 0, h * 0.75);
            cairo_close_path(cr);
            fillFlat(cr, kWhite, 0.22);
            // The constant 3 guarantees cracks on small pieces: an 84 by 84 shard reaches 3.59 and
            // gets four. Each is a random walk of four steps, at most 22 pixels per axis and step.
            for (int k = 0; k < 3 + w * h / 12000; ++k) {   // frost cracks
                double x = rnd.uniform(0, w), y = rnd.uniform(0, h);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                for (int s = 0; s < 4; ++s) {
                    x += rnd.uniform(-22, 22);
                    y += rnd.uniform(-22, 22);
                    cairo_line_to(cr, x, y);
                }
                strokeLine(cr, skin.line, 2, 0.6);
            }
            for (int k = 0; k < w * h / 2500; ++k) {
                circle(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(2, 5));
                strokeLine(cr, skin.accent, 1.5, 0.5);
            }
            break;
        case kSteel:
            roundRect(cr, 16, 16, w - 32, h - 32, 8);   // bevelled plate
            strokeLine(cr, skin.line, 3, 0.6);
            // Each line leans left by the full height on its way down, so the start has to run on
            // to w + h. Stopping at w would leave the lower right half without lines.
            for (double x = 0; x < w + h; x += 22) {   // brushed lines
                cairo_new_path(cr);
                cairo_move_to(cr, x, 0);
                cairo_line_to(cr, x - h, h);
                strokeLine(cr, kWhite, 1, 0.07);
            }
            // The positions are for a full rectangle. On a right triangle the caller's clip hides
            // the rivet in the corner opposite the right angle.
            for (Pt p : {Pt{26, 26}, Pt{w - 26, 26}, Pt{26, h - 26}, Pt{w - 26, h - 26}}) {   // rivets
                circle(cr, p.x, p.y, 7);
                fillShaded(cr, skin.accent, p.y - 7, p.y + 7);
                strokeLine(cr, skin.line, 2);
            }
            break;
        case kGold:
            roundRect(cr, 14, 14, w - 28, h - 28, 10);   // engraved border
            strokeLine(cr, skin.line, 4, 0.5);
            roundRect(cr, 22, 22, w - 44, h - 44, 6);
            strokeLine(cr, skin.accent, 2, 0.6);
            // The slanted band is 13% of the width at both ends, from 15-28% along the bottom to
            // 55-68% along the top.
            cairo_new_path(cr);   // shine
            cairo_move_to(cr, w * 0.15, h);
            cairo_line_to(cr, w * 0.55, 0);
            cairo_line_to(cr, w * 0.68, 0);
            cairo_line_to(cr, w * 0.28, h);
            cairo_close_path(cr);
            fillFlat(cr, kWhite, 0.22);
            break;
        case kLava:
            // At least three cracks appear on any piece with an area, since k runs below 2 plus a
            // positive fraction. An 84 by 84 shard gives 2.78, so three.
            for (int k = 0; k < 2 + w * h / 9000; ++k) {   // glowing cracks
                double x = rnd.uniform(0, w), y = rnd.uniform(0, h);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                for (int s = 0; s < 5; ++s) {
                    x += rnd.uniform(-28, 28);
                    y += rnd.uniform(-28, 28);
                    cairo_line_to(cr, x, y);
                }
                // One path is stroked three times from wide and faint to thin and bright, which
                // builds the glow. The order matters, as a wide stroke painted last would cover
                // the bright core. It also needs strokeLine to leave the path in place.
                strokeLine(cr, skin.line, 7, 0.25);
                strokeLine(cr, skin.line, 3.5, 0.9);
                strokeLine(cr, skin.accent, 1.2, 0.9);
            }
            for (int k = 0; k < w * h / 500; ++k) {
                circle(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1, 3));
                fillFlat(cr, kBlack, 0.25);
            }
            break;
    }
}

// One emblem per colourway, faint, behind the hit-point number.
void emblem(cairo_t* cr, int variant, double cx, double cy, double r, Rgb c) {
    switch (variant) {
        // The first colourway stays plain. Returning here also keeps the fill and stroke below
        // from running without a shape of their own.
        case 0: return;
        case 1: polygon(cr, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}); break;
        case 2: circle(cr, cx, cy, r * 0.85); break;
        case 3: star(cr, cx, cy, r, r * 0.45, 4, 45); break;
    }
    fillFlat(cr, c, 0.28);
    strokeLine(cr, darken(c, 0.3), 3, 0.35);
    cairo_new_path(cr);
}

// Layers go from the bottom up: shaded base, texture, emblem, bevel, outline. Everything between
// the save and the restore is clipped to the brick, and the outline comes last to cover the clip's
// edge.
void drawBrick(Canvas& c, int type, int skinIndex, unsigned seed) {
    cairo_t* cr = c.cr();
    const Skin& skin = kSkins[skinIndex];
    const int variant = variantOf(type);
    const Rgb base = skin.tones[variant];
    const double w = c.w(), h = c.h(), line = 5;
    // A fixed seed makes the picture repeatable: the same type, skin, seed and size give the same
    // marks.
    Rand rnd(seed);

    brickPath(cr, type, w, h, line / 2 + 1);
    fillShaded(cr, base, 0, h);
    cairo_save(cr);
    // The clip takes the path that fillShaded leaves behind and then clears it, so later steps
    // must build the outline again.
    cairo_clip(cr);
    texture(cr, skin, skinIndex, w, h, rnd);
    // The emblem sits where the number does: the middle, or the right-angle corner of a triangle.
    double ex = w / 2, ey = h / 2;
    // Triangles shift the emblem towards their right angle, because the centre of the canvas lies
    // on the long side. Type 13, with its corner at the lower right, gets 0.7 w and 0.7 h.
    if (type >= 11 && type <= 14) {
        ex = (type == 11 || type == 12) ? w * 0.3 : w * 0.7;
        ey = (type == 12 || type == 14) ? h * 0.3 : h * 0.7;
    }
    if (type == 15) ey = h * 0.62;
    // The radius follows the shorter side so that the emblem fits long and tall bricks: 100 by 200
    // gives 26.
    emblem(cr, variant, ex, ey, std::min(w, h) * 0.26, skin.accent);
    // Inner bevel: light along the top, shadow along the bottom.
    brickPath(cr, type, w, h, line / 2 + 1);
    // The stroke is centred on the clip's edge, so only its inner 5 pixels show. The outline drawn
    // later covers 2.5 of those and leaves a 2.5 pixel bevel.
    cairo_set_line_width(cr, 10);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    // The context holds its own reference to the source pattern, so ours can be dropped here.
    cairo_pattern_destroy(bevel);
    cairo_restore(cr);
    // cairo_stroke has consumed the path, so it is built again. This comes after the restore
    // because the clip would cut off the outer half of the outline.
    brickPath(cr, type, w, h, line / 2 + 1);
    strokeLine(cr, darken(base, 0.55), line);
    cairo_new_path(cr);
}

struct BossLook {
    Rgb body, detail;
};

// Indexed by boss number, the same number that picks the case in paintBoss and the shape type 16 +
// boss. The robot is row 8 and type 24, so reordering rows here means changing both.
constexpr BossLook kBossLooks[10] = {
    {rgb(236, 228, 206), kKnife},              // skull king
    {rgb(232, 86, 64), rgb(255, 180, 120)},    // crab
    {rgb(150, 92, 190), rgb(230, 180, 240)},   // octopus
    {rgb(76, 170, 96), rgb(250, 220, 120)},    // dragon
    {rgb(128, 128, 136), rgb(120, 230, 255)},  // golem
    {rgb(84, 64, 120), rgb(250, 120, 160)},    // bat
    {rgb(245, 150, 40), rgb(255, 235, 120)},   // urchin
    {rgb(220, 236, 250), rgb(120, 150, 230)},  // ghost
    {rgb(90, 160, 170), rgb(255, 90, 90)},     // robot
    {rgb(210, 50, 50), rgb(250, 230, 200)},    // oni
};

void bossSilhouette(cairo_t* cr, const std::vector<Polygon>& polys, Rgb body, double outline) {
    // Stroke every piece thick first, then fill them all on top: one clean outline round the union.
    for (const Polygon& p : polys) {
        polygon(cr, p);
        // The width is doubled because the fill below covers the inner half. An outline of 8 is
        // stroked 16 wide and shows 8 pixels outside the shape.
        strokeLine(cr, darken(body, 0.55), outline * 2);
    }
    cairo_new_path(cr);
    for (const Polygon& p : polys) {
        for (size_t k = 0; k < p.size(); ++k) {
            if (k == 0) cairo_move_to(cr, p[k].x, p[k].y);
            else cairo_line_to(cr, p[k].x, p[k].y);
        }
        cairo_close_path(cr);
    }
    // With the winding rule, overlapping pieces that run in the same direction merge into one
    // area, where even-odd would punch holes. Pieces running in opposite directions would cancel
    // out where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // One gradient over the full 600 pixel height shades all pieces together, so no seam shows
    // between them.
    fillShaded(cr, body, 0, 600);
    cairo_new_path(cr);
}

// The gap is measured from cx to each eye, so the eye centres lie twice that far apart. Side is -1
// for the left eye and 1 for the right, which mirrors every offset.
void angryEyes(cairo_t* cr, double cx, double cy, double gap, double r, Rgb white, Rgb pupil) {
    for (int side : {-1, 1}) {
        const double x = cx + side * gap;
        circle(cr, x, cy, r);
        fillFlat(cr, white);
        strokeLine(cr, kDark, 5);
        // Subtracting side moves each pupil towards the middle of the face, and the added y moves
        // it down a little.
        circle(cr, x - side * r * 0.15, cy + r * 0.15, r * 0.45);
        fillFlat(cr, pupil);
        cairo_new_path(cr);   // brow
        cairo_move_to(cr, x - side * r * 1.2, cy - r * 1.3);
        cairo_line_to(cr, x + side * r * 0.9, cy - r * 0.6);
        strokeLine(cr, kDark, 12);
    }
    cairo_new_path(cr);
}

void grin(cairo_t* cr, double cx, double cy, double w, double h, int teeth) {
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2.5);
    fillFlat(cr, rgb(60, 20, 30));
    strokeLine(cr, kDark, 5);
    for (int k = 0; k < teeth; ++k) {
        // Each tooth sits in the middle of an equal slot and fills 80% of it. With w = 150 and 6
        // teeth the slots are 25 wide, the first tooth is centred at cx - 62.5 and reaches 10 to
        // each side. Zero teeth skips the loop, so nothing divides by zero.
        const double x = cx - w / 2 + w * (k + 0.5) / teeth;
        polygon(cr, {{x - w / teeth * 0.4, cy - h / 2 + 3}, {x + w / teeth * 0.4, cy - h / 2 + 3}, {x, cy}});
        fillFlat(cr, kWhite);
    }
    cairo_new_path(cr);
}

}  // namespace

// The seed differs for every type and skin pair as long as skins stay below 1000: type 5 with skin
// 2 gives 5009.
void paintBrick(Canvas& c, int type, int skin, int) { drawBrick(c, type, skin, 1000u * type + skin + 7); }

// This is brick type 0 in skin 0 with its own seed, so its grain differs from that of paintBrick,
// which uses seed 7 for the same pair.
void paintBaseBox(Canvas& c, int, int, int) { drawBrick(c, 0, 0, 99); }

// Coordinates are absolute on a 600 by 600 canvas; nothing scales to the canvas size. The boss
// number must be 0 to 9, as it indexes kBossLooks unchecked.
void paintBoss(Canvas& c, int, int boss, int) {
    cairo_t* cr = c.cr();
    int w, h;
    const std::vector<Polygon> polys = brickPolygons(16 + boss, w, h);
    const BossLook& look = kBossLooks[boss];
    Rand rnd(500 + boss);
    // This boss is painted completely here and returns, so it skips the silhouette and has no case
    // in the switch. The box starts at 4 and is 592 wide, so its 8 pixel outline reaches exactly
    // from 0 to 600.
    if (boss == 4) {   // the golem fills its box
        roundRect(cr, 4, 4, 592, 592, 40);
        fillShaded(cr, look.body, 0, 600);
        strokeLine(cr, darken(look.body, 0.55), 8);
        cairo_save(cr);
        cairo_clip(cr);
        for (int k = 0; k < 60; ++k) {
            circle(cr, rnd.uniform(0, 600), rnd.uniform(0, 600), rnd.uniform(4, 14));
            fillFlat(cr, darken(look.body, 0.25), 0.4);
        }
        // Both ends get their own offset of up to 10 pixels, so the seams tilt slightly.
        for (double y : {150.0, 300.0, 450.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y + rnd.uniform(-10, 10));
            cairo_line_to(cr, 600, y + rnd.uniform(-10, 10));
            strokeLine(cr, darken(look.body, 0.4), 5, 0.6);
        }
        // The clip ends before the face is drawn; only specks and seams need it.
        cairo_restore(cr);
        cairo_new_path(cr);
        for (int side : {-1, 1}) {   // glowing eyes
            glow(cr, 300 + side * 130, 250, 90, look.detail, 0.7);
            roundRect(cr, 300 + side * 130 - 55, 225, 110, 50, 20);
            fillFlat(cr, look.detail);
            strokeLine(cr, kDark, 5);
        }
        roundRect(cr, 170, 400, 260, 60, 20);
        fillFlat(cr, darken(look.body, 0.5));
        cairo_new_path(cr);
        return;
    }
    bossSilhouette(cr, polys, look.body, 8);
    switch (boss) {
        case 0:   // skull king
            // Pieces are picked by position, so this depends on the order of the polygons in the
            // shape. The same holds for the horns and spikes of the other bosses: reordering a
            // shape's pieces recolours the wrong ones.
            for (const Polygon& spike : {polys[2], polys[3], polys[4]}) {
                polygon(cr, spike);
                bold(cr, look.detail, 20, 140, 6);
            }
            roundRect(cr, 160, 110, 280, 40, 12);
            bold(cr, look.detail, 110, 150, 6);
            for (int side : {-1, 1}) {
                circle(cr, 300 + side * 85, 300, 62);
                fillFlat(cr, rgb(50, 30, 40));
                glow(cr, 300 + side * 85, 305, 30, kGem, 0.9);
            }
            polygon(cr, {{300, 360}, {275, 410}, {325, 410}});
            fillFlat(cr, rgb(50, 30, 40));
            // Teeth are 26 wide at a pitch of 32, leaving 6 pixel gaps and spanning 208 to 394.
            for (int k = 0; k < 6; ++k) {
                roundRect(cr, 208 + k * 32, 440, 26, 50, 6);
                fillFlat(cr, kWhite);
                strokeLine(cr, darken(look.body, 0.5), 3);
            }
            break;
        case 1:   // crab
            for (int side : {-1, 1}) {
                const double x = 300 + side * 195;
                cairo_new_path(cr);
                cairo_move_to(cr, x, 150);
                cairo_line_to(cr, x + side * 70, 120);
                strokeLine(cr, darken(look.body, 0.55), 10);
                cairo_new_path(cr);
                cairo_move_to(cr, 300 + side * 60, 250);
                cairo_line_to(cr, 300 + side * 70, 200);
                strokeLine(cr, darken(look.body, 0.55), 8);
            }
            angryEyes(cr, 300, 300, 70, 34, kWhite, kDark);
            for (int k = 0; k < 3; ++k) {
                circle(cr, 220 + k * 80, 460, 16);
                fillFlat(cr, look.detail, 0.6);
            }
            grin(cr, 300, 395, 150, 46, 6);
            break;
        case 2:   // octopus
            for (int k = 0; k < 5; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, 120 + k * 90, 400);
                cairo_curve_to(cr, 90 + k * 90, 470, 150 + k * 90, 500, 110 + k * 90, 555);
                strokeLine(cr, darken(look.body, 0.4), 8, 0.7);
            }
            // The spots come before the eyes, so the eyes and brows cover any spot that reaches
            // down to them.
            for (int k = 0; k < 8; ++k) {
                circle(cr, rnd.uniform(140, 460), rnd.uniform(90, 200), rnd.uniform(10, 22));
                fillFlat(cr, look.detail, 0.5);
            }
            angryEyes(cr, 300, 250, 80, 40, kWhite, rgb(40, 20, 60));
            grin(cr, 300, 350, 120, 40, 5);
            break;
        case 3:   // dragon
            for (const Polygon& horn : {polys[2], polys[3]}) {
                polygon(cr, horn);
                bold(cr, look.detail, 40, 220, 6);
            }
            angryEyes(cr, 300, 270, 95, 38, rgb(255, 230, 90), kDark);
            for (int side : {-1, 1}) {
                circle(cr, 300 + side * 50, 500, 14);
                fillFlat(cr, darken(look.body, 0.6));
            }
            // The counter is a double because the points are brace-initialised with double
            // coordinates. With an int counter, 240 + k * 40 would be a narrowing conversion and
            // would not compile.
            for (double k = 0; k < 4; ++k) {
                polygon(cr, {{240 + k * 40, 548}, {260 + k * 40, 548}, {250 + k * 40, 520}});
                fillFlat(cr, kWhite);
            }
            break;
        case 5:   // bat
            for (int side : {-1, 1}) {
                for (int k = 0; k < 2; ++k) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, 300 + side * 150, 280);
                    cairo_line_to(cr, 300 + side * (220 + k * 60), 400 - k * 30);
                    strokeLine(cr, darken(look.body, 0.5), 6);
                }
            }
            angryEyes(cr, 300, 290, 55, 32, rgb(255, 230, 90), kGem);
            polygon(cr, {{265, 390}, {280, 420}, {295, 390}});
            fillFlat(cr, kWhite);
            polygon(cr, {{305, 390}, {320, 420}, {335, 390}});
            fillFlat(cr, kWhite);
            break;
        case 6:   // urchin
            for (int k = 0; k < 8; ++k) {
                polygon(cr, polys[1 + k]);
                bold(cr, look.detail, 0, 600, 6);
            }
            // The body circle is painted again after the spikes, covering whatever part of them
            // lies within 165 pixels of the centre. The shading limits 135 and 465 are 300 minus
            // and plus that radius.
            circle(cr, 300, 300, 165);
            bold(cr, look.body, 135, 465, 0);
            angryEyes(cr, 300, 280, 62, 36, kWhite, kDark);
            grin(cr, 300, 370, 130, 44, 6);
            break;
        case 7:   // ghost
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, 300 + side * 80, 240);
                // The scale applies only while the path is built, turning the circle into an
                // ellipse 36 by 54 in half-axes. Cairo keeps the built path when the transform is
                // restored.
                cairo_scale(cr, 1, 1.5);
                circle(cr, 0, 0, 36);
                cairo_restore(cr);
                fillFlat(cr, rgb(40, 50, 90));
            }
            circle(cr, 300, 360, 40);
            fillFlat(cr, rgb(40, 50, 90));
            for (int side : {-1, 1}) {
                circle(cr, 300 + side * 150, 330, 22);
                fillFlat(cr, rgb(255, 160, 190), 0.6);
            }
            break;
        case 8:   // robot
            roundRect(cr, 150, 200, 300, 120, 24);
            fillFlat(cr, rgb(30, 40, 50));
            for (int side : {-1, 1}) {
                // The glow's radius of 60 around y = 260 spans 200 to 320, exactly the height of
                // the dark visor, and it is laid under the solid eye.
                glow(cr, 300 + side * 75, 260, 60, look.detail, 0.8);
                circle(cr, 300 + side * 75, 260, 24);
                fillFlat(cr, look.detail);
            }
            circle(cr, 300, 40, 26);
            bold(cr, look.detail, 14, 66, 5);
            for (int k = 0; k < 5; ++k) {
                roundRect(cr, 215 + k * 36, 470, 24, 60, 6);
                fillFlat(cr, darken(look.body, 0.5));
            }
            for (Pt p : {Pt{130, 170}, Pt{470, 170}, Pt{130, 430}, Pt{470, 430}}) {
                circle(cr, p.x, p.y, 10);
                bold(cr, lighten(look.body, 0.4), p.y - 10, p.y + 10, 3);
            }
            break;
        case 9:   // oni
            for (const Polygon& horn : {polys[1], polys[2]}) {
                polygon(cr, horn);
                bold(cr, look.detail, 20, 220, 6);
            }
            angryEyes(cr, 300, 300, 95, 42, rgb(255, 230, 90), kDark);
            grin(cr, 300, 455, 220, 70, 7);
            // Side is a double here for the same narrowing rule as the dragon's teeth. The tusks
            // follow the grin because their bases at y = 422 overlap the top of the mouth at 420.
            for (double side : {-1.0, 1.0}) {
                polygon(cr, {{300 + side * 70, 422}, {300 + side * 50, 422}, {300 + side * 60, 380}});
                fillFlat(cr, kWhite);
                strokeLine(cr, kDark, 3);
            }
            break;
    }
    cairo_new_path(cr);
}

// The order gives the depth: back half of the ring, disc, clipped surface marks, front half of the
// ring, then the face on top of everything.
void paintSolar(Canvas& c, int, int page, int) {
    cairo_t* cr = c.cr();
    // The flags switch on shared features, but some extras below test the page number itself (0,
    // 1, 4 and 6). Moving a row means changing those tests too.
    struct Planet {
        Rgb body, band;
        bool ring, bands, craters;
    };
    static const Planet planets[10] = {
        {rgb(40, 30, 60), rgb(160, 90, 255), true, false, false},    // 0 the collapsed core
        {rgb(255, 176, 40), rgb(255, 90, 30), false, false, false},  // 1 the sun
        {rgb(150, 146, 140), rgb(110, 106, 100), false, false, true},  // 2 mercury
        {rgb(236, 190, 110), rgb(210, 150, 80), false, true, false},   // 3 venus
        {rgb(70, 130, 220), rgb(90, 180, 90), false, false, false},    // 4 earth
        {rgb(210, 96, 60), rgb(170, 70, 50), false, false, true},      // 5 mars
        {rgb(220, 170, 120), rgb(180, 110, 70), false, true, false},   // 6 jupiter
        {rgb(230, 200, 130), rgb(200, 170, 100), true, true, false},   // 7 saturn
        {rgb(140, 220, 230), rgb(110, 190, 210), true, false, false},  // 8 uranus
        {rgb(60, 100, 210), rgb(40, 70, 170), false, true, false},     // 9 neptune
    };
    const Planet& p = planets[page];
    Rand rnd(900 + page);
    const double cx = 300, cy = 300, r = 250;
    if (page == 1) {   // the sun's flames
        glow(cr, cx, cy, 300, rgb(255, 200, 60), 0.6);
        // The star's radii are 298 and 252 while the disc drawn over it has 250, so only the
        // points stay visible as flames.
        star(cr, cx, cy, 298, 252, 18, 0);
        bold(cr, rgb(255, 120, 30), 0, 600, 5);
    }
    // Cairo's y axis points down, so the arc from 0 to pi is the lower, near half and the rest is
    // the far half. The scale flattens the ring to about 82 pixels of half-height. Restoring
    // before the strokes keeps the pen round, so the line has an even width.
    auto ring = [&](bool front) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.28);
        cairo_new_path(cr);
        if (front) cairo_arc(cr, 0, 0, 292, 0, M_PI);
        else cairo_arc(cr, 0, 0, 292, M_PI, 2 * M_PI);
        cairo_restore(cr);
        strokeLine(cr, darken(p.band, 0.4), 22);
        strokeLine(cr, lighten(p.band, 0.3), 12);
        cairo_new_path(cr);
    };
    if (p.ring) ring(false);
    circle(cr, cx, cy, r);
    fillShaded(cr, p.body, cy - r, cy + r);
    cairo_save(cr);
    cairo_clip(cr);
    if (p.bands)
        for (int k = 0; k < 6; ++k) {
            // Bands lie at 100, 180 and so on to 500, each shifted by up to 10 pixels. They run
            // the full canvas width and the clip trims them to the disc.
            const double y = cy - r + 50 + k * 80 + rnd.uniform(-10, 10);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, 200, y - 20, 400, y + 20, 600, y);
            strokeLine(cr, p.band, rnd.uniform(18, 34), 0.8);
        }
    if (p.craters)
        for (int k = 0; k < 12; ++k) {
            // Centres come from a square that reaches beyond the disc at its corners, so the clip
            // may cut a crater or hide it entirely.
            circle(cr, rnd.uniform(80, 520), rnd.uniform(80, 520), rnd.uniform(12, 36));
            fillFlat(cr, p.band, 0.8);
            strokeLine(cr, darken(p.band, 0.3), 3, 0.7);
        }
    if (page == 4)
        for (int k = 0; k < 5; ++k) {   // continents
            cairo_save(cr);
            cairo_translate(cr, rnd.uniform(120, 480), rnd.uniform(120, 480));
            cairo_scale(cr, rnd.uniform(1, 1.8), 1);
            circle(cr, 0, 0, rnd.uniform(40, 80));
            cairo_restore(cr);
            fillFlat(cr, p.band);
        }
    if (page == 6) {   // the great spot
        cairo_save(cr);
        cairo_translate(cr, 390, 390);
        cairo_scale(cr, 1.6, 1);
        circle(cr, 0, 0, 34);
        cairo_restore(cr);
        fillFlat(cr, rgb(200, 80, 60));
    }
    if (page == 0) {
        for (int k = 0; k < 4; ++k) {
            circle(cr, cx, cy, r - 30 - k * 50);
            strokeLine(cr, p.band, 6, 0.4);
        }
    }
    // Light from the upper left.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 90, cy - 90, 40, cx, cy, r * 1.05);
    // The highlight is offset from the disc's centre, clear by 60% of the way, and then darkens
    // towards the rim.
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, shade);
    // Paint covers the whole clip region, here the disc, so it has to happen before the restore.
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    circle(cr, cx, cy, r);
    strokeLine(cr, darken(p.body, 0.55), 8);
    cairo_new_path(cr);
    // The near half goes over the finished disc and its outline, which makes the ring appear to
    // pass round the planet.
    if (p.ring) ring(true);
    angryEyes(cr, cx, cy - 30, 85, 40, kWhite, page == 0 ? rgb(160, 90, 255) : kDark);
    grin(cr, cx, cy + 95, 150, 44, 6);
}

void paintFragment(Canvas& c, int folder, int skin, int piece) {
    cairo_t* cr = c.cr();
    // Folders: box_1-4, longbox_1-3, otherbox_1, triangle_1, triangle_5.
    static const int variants[10] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    const Skin& s = kSkins[skin];
    // The variants table must agree with variantOf so that shards match their brick: folder 7
    // holds type 10, which is colourway 3 in both.
    const Rgb base = s.tones[variants[folder]];
    // Each factor leaves room for the next number: folder 3, skin 2, piece 4 gives 7324. Seeds
    // stay distinct while skin and piece are below 10.
    Rand rnd(7000 + folder * 100 + skin * 10 + piece);
    const bool triangular = folder >= 8;
    const int sides = triangular ? 3 : rnd.range(4, 6);
    Polygon shard;
    const double offset = rnd.uniform(0, 6.28);
    for (int k = 0; k < sides; ++k) {
        // Corners are evenly spaced and then shifted by up to 0.3 radians. Even with six sides,
        // 1.05 apart, neighbours stay at least 0.44 apart, so they keep their order and the
        // outline cannot cross itself.
        const double a = offset + 6.283 * k / sides + rnd.uniform(-0.3, 0.3);
        // With a radius of at most 38 around 42, corners stay between 4 and 80, which matches the
        // shading limits and leaves room for the outline on an 84 pixel canvas.
        const double r = rnd.uniform(26, 38);
        shard.push_back({42 + r * std::cos(a), 42 + r * std::sin(a)});
    }
    polygon(cr, shard);
    fillShaded(cr, base, 4, 80);
    cairo_save(cr);
    cairo_clip(cr);
    texture(cr, s, skin, 84, 84, rnd);
    cairo_restore(cr);
    // The clip cleared the path, so the shard is traced again, now unclipped so that the full
    // width of its outline shows.
    polygon(cr, shard);
    strokeLine(cr, darken(base, 0.55), 4);
    cairo_new_path(cr);
}

}  // namespace gen
