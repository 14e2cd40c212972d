// Pictures of the menu scene: its buttons, the power display, the list board, the stage select, the
// upgrade reset, the settings and the new-weapon reveal.
#include "AssetTable.h"
#include "Painters.h"
#include "TableRows.h"
#include "UiKit.h"

#include <algorithm>
#include <cmath>

namespace gen {

using namespace art;

namespace {

// Icon and label share the height that tile returns, so they stay in line when pressed. At width
// 300 the cart sits at x 66 and the word is centred at 192.
void shopBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const double y = tile(cr, w, h, kGem, down);
    glyph(cr, "cart", 66, y, 74, kWhite);
    word(cr, "SHOP", 96, cx + 42, y + 4, w - 176);
}

// Measures are fractions of the canvas because the table uses this painter at 640x200 and at
// 480x160. The icon is 90 in the first and 72 in the second.
void startBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const double y = tile(cr, w, h, kShuriken, down);
    glyph(cr, "play", w * 0.2, y, h * 0.45, kWhite);
    word(cr, "START", h * 0.6, cx + w * 0.06, y + 4, w * 0.6);
}

void settingBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    tile(cr, w, h, kDark, down, 28);
    glyph(cr, "gear", cx, h * 0.42 + (down ? 7 : 0), w * 0.56, kWhite);
    // A disc in the tile's own colour makes the gear look pierced. Gear, disc and label each add
    // the same 7 when pressed; missing one would pull them apart.
    circle(cr, cx, h * 0.42 + (down ? 7 : 0), w * 0.1);
    fillFlat(cr, kDark);
    cairo_new_path(cr);
    word(cr, "SETTING", 22, cx, h * 0.78 + (down ? 7 : 0), w * 0.8);
}

void rateImage(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    for (int k = 0; k < 3; ++k) {
        // The stars stand 33 apart, at x 22, 55 and 88, with the middle one raised by 8.
        star(cr, 22 + k * 33, cy - 12 + (k == 1 ? -8 : 0), 20, 9, 5, 0);
        bold(cr, kKnife, 0, h, 3);
    }
    word(cr, "RATE", 40, cx, cy + 30, w - 10);
}

void hill(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_new_path(cr);
    cairo_move_to(cr, 4, h - 4);
    // A cubic curve does not reach its control points. With both at y 40 and the ends at 216, the
    // crest of the 220-high picture is at 216 / 4 + 40 * 3 / 4 = 84.
    cairo_curve_to(cr, 40, 40, w - 40, 40, w - 4, h - 4);
    cairo_close_path(cr);
    bold(cr, rgb(120, 180, 90), 40, h, 5);
    for (int k = 0; k < 9; ++k) {   // grass tufts
        const double x = 50 + k * (w - 100) / 8;
        // A sine arch stands in for the curve's height, scaled by 0.82 to stay near the outline.
        // For k = 4 at 520x220, x is 260, the sine is 1 and y is 216 - 170 * 0.82 = 76.6, so that
        // tuft straddles the crest at 84. Changing the curve means retuning this.
        const double y = h - 4 - (h - 50) * std::sin(M_PI * (x - 4) / (w - 8)) * 0.82;
        polygon(cr, {{x - 12, y + 14}, {x - 4, y - 6}, {x, y + 10}, {x + 6, y - 8}, {x + 12, y + 14}});
        fillFlat(cr, rgb(90, 150, 70));
    }
    cairo_new_path(cr);
}

// The last two flags are swapped between this ribbon and ribbonRight, so the two differ in their
// ends as well as in colour.
void ribbonLeft(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    ribbon(cr, w, h, kShuriken, true, false);
}

void ribbonRight(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    ribbon(cr, w, h, kKnife, false, true);
}

void listBox(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, 40);
    fillShaded(cr, kPanelWarm, 4, h);
    strokeLine(cr, darken(kPanelWarm, 0.45), 6);
    cairo_new_path(cr);
    // The darker inner area keeps a margin of 20 at the sides and bottom but starts at y 120,
    // which leaves a plain band across the top.
    roundRect(cr, 20, 120, w - 40, h - 140, 30);
    fillFlat(cr, darken(kPanelWarm, 0.08));
    cairo_new_path(cr);
}

void listTop(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 2, 4, w - 4, h - 8, 24);
    fillShaded(cr, kDark, 4, h - 4);
    strokeLine(cr, darken(kDark, 0.5), 4);
    cairo_new_path(cr);
}

void typeBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    // The bottom edge stays put while the top moves: at height 106 the panel covers y 8 to 104
    // normally and 2 to 104 when pressed.
    whitePanel(cr, 2, 2 + (down ? 0 : 6), w - 4, h - 4 - (down ? 0 : 6), 22);
    if (!down) {   // the selected look is the pressed twin: lit, without the dim top
        roundRect(cr, 6, 10, w - 12, 12, 6);
        fillFlat(cr, rgb(190, 190, 196));
        cairo_new_path(cr);
    }
}

// white, tinted by the game
void typeIconShuriken(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    star(cr, cx, cy, 33, 11, 4, 0);
    fillFlat(cr, kWhite);
    circle(cr, cx, cy, 7);
    // CLEAR erases the disc to full transparency, leaving a real hole that a tint cannot colour.
    // The operator stays set on the context, so OVER has to be restored or later drawing would
    // erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The knife is built upright around the origin and turned by 45 degrees, so its tip points to the
// upper right. The guard overlaps the blade by 1 and the handle begins where the guard ends, which
// avoids gaps between the white parts.
void typeIconKnife(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    polygon(cr, {{0, -34}, {9, -6}, {-9, -6}});
    fillFlat(cr, kWhite);
    rect(cr, -14, -7, 28, 6);
    fillFlat(cr, kWhite);
    roundRect(cr, -5, -1, 10, 30, 4);
    fillFlat(cr, kWhite);
    cairo_restore(cr);
    // cairo_restore does not bring back or clear the path, so it is dropped by hand.
    cairo_new_path(cr);
}

void typeIconEtc(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // A cut gem: flat top 32 wide, widest at cy - 8, and a point at the bottom.
    polygon(cr, {{cx - 30, cy - 8}, {cx - 16, cy - 28}, {cx + 16, cy - 28}, {cx + 30, cy - 8}, {cx, cy + 30}});
    fillFlat(cr, kWhite);
    cairo_new_path(cr);
}

void newIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    circle(cr, cx, cy, w / 2 - 3);
    bold(cr, kGem, 0, h, 3);
    word(cr, "N", 40, cx, cy + 2, w);
}

void comingSoon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    whitePanel(cr, 0, 0, w, h, 30);
    // Stripes 26 wide repeat every 60 and lean at 45 degrees, since each shifts right by h - 12
    // over a height of h - 12. Starting at -h lets the lean reach the left edge: at height 190 the
    // first stripe's top runs from x -12 to 14.
    for (double x = -h; x < w; x += 60) {
        polygon(cr, {{x, h - 6}, {x + 26, h - 6}, {x + 26 + h - 12, 6}, {x + h - 12, 6}});
        fillFlat(cr, rgb(220, 220, 226), 0.6);
    }
    text(cr, "COMING SOON", 90, cx, cy + 4, rgb(150, 150, 156));
}

// Two stacked panels give the button its depth. At height 140 the lower one ends at y 138 and the
// upper one at 126, so 12 rows show below it; pressed, the upper one ends at 136 and 2 rows show.
void barBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    // White so the menu's tint colours it; the price label sits on it.
    whitePanel(cr, 2, 12, w - 4, h - 14, 30);
    whitePanel(cr, 2, 2 + (down ? 10 : 0), w - 4, h - 16, 30);
    if (down) {
        roundRect(cr, 4, 12, w - 8, h - 20, 28);
        // The pressed shade is thin black over white, so it still darkens whatever tint is
        // applied.
        fillFlat(cr, kBlack, 0.12);
        cairo_new_path(cr);
    }
}

// The sword spans -21 to 21 around the origin, so the turn by 45 degrees keeps it inside the 44x44
// canvas. The heights given to bold are in these turned coordinates, not canvas ones.
void powerIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_save(cr);   // a sword: damage
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    polygon(cr, {{0, -21}, {5, -14}, {5, 6}, {-5, 6}, {-5, -14}});
    bold(cr, rgb(196, 204, 214), -21, 6, 2.5);
    roundRect(cr, -11, 5, 22, 5, 2);
    bold(cr, kGem, 5, 10, 2);
    roundRect(cr, -3, 10, 6, 11, 2);
    bold(cr, kDark, 10, 21, 2);
    cairo_restore(cr);
}

void countIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Three bars from bottom to top, each 5 further right and 8 higher. They are 12 high, so each
    // covers 4 rows of the one before.
    for (int k = 0; k < 3; ++k) {
        roundRect(cr, 6 + k * 5, 24 - k * 8, 26, 12, 4);
        bold(cr, kShuriken, 24 - k * 8, 36 - k * 8, 2);
    }
}

void xIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    glyph(cr, "cross", cx, cy, w, kDark);
}

void speedIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The counter is a double because the points are brace-initialised, where a computed int would
    // be a narrowing error. The arrowheads start at x 6, 18 and 30, and the last tip is at 42 of
    // 44.
    for (double k = 0; k < 3; ++k) {
        polygon(cr, {{6 + k * 12, 8}, {18 + k * 12, cy}, {6 + k * 12, h - 8}, {12 + k * 12, cy}});
        bold(cr, kGem, 8, h - 8, 2);
    }
}

void lockIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_new_path(cr);
    // With y pointing down, angles from pi to 2 pi trace the upper half circle. The path is
    // cleared first, because cairo_arc would otherwise draw a line from the current point to the
    // start of the arc.
    cairo_arc(cr, cx, 38, 20, M_PI, 2 * M_PI);
    strokeLine(cr, kPanel, 10);
    cairo_new_path(cr);
    // The body starts at y 36, above the shackle's ends at 38, and is painted later, so it covers
    // them.
    roundRect(cr, 16, 36, w - 32, h - 42, 10);
    bold(cr, kKnife, 36, h, 4);
    circle(cr, cx, 58, 7);
    fillFlat(cr, kDark);
    rect(cr, cx - 3, 58, 6, 14);
    fillFlat(cr, kDark);
    cairo_new_path(cr);
}

// Stretches a round glow into an ellipse that fills the canvas. At 1090x236 the radius of 118 is
// scaled across by about 4.62 and reaches 545, half the width.
void newLight(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w / h, 1);
    glow(cr, 0, 0, h / 2, rgb(255, 205, 90), 0.9);
    cairo_restore(cr);
}

void resetBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    // Icon and label are both offset from the height tile returns, so they move together when
    // pressed.
    const double y = tile(cr, w, h, kGem, down, 24);
    glyph(cr, "reset", cx, y - 12, 50, kWhite);
    word(cr, "RESET", 24, cx, y + 26, w - 16);
}

void stageBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, 40);
    fillShaded(cr, kPanel, 4, h);
    strokeLine(cr, kPanelWarm, 8);
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {   // lines between the wheel's slots, 200 apart about the middle
        // The lines are centred on h / 2 - 300, - 100, + 100 and + 300, and the 1.5 is half their
        // thickness. They bound three slots, the middle one centred in the picture: at height 849
        // it runs from 324.5 to 524.5.
        rect(cr, 40, h / 2 - 300 + k * 200 - 1.5, w - 80, 3);
        fillFlat(cr, kPanelWarm);
    }
    cairo_new_path(cr);
}

void stageSelectBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, 40);
    // The fill is mostly transparent, so what lies beneath the frame stays visible. At 190 high it
    // fits within one 200-high slot of stageBg.
    fillFlat(cr, kKnife, 0.35);
    strokeLine(cr, kKnife, 6);
    cairo_new_path(cr);
}

void stageArrow(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    polygon(cr, {{cx, 8}, {w - 10, h - 10}, {10, h - 10}});
    bold(cr, kShuriken, 8, h - 10, 5);
}

enum GetIcon { kGetKnifeIcon, kGetShurikenIcon };
// Paints a coloured disc and puts a small copy of a weapon on it, using the same painter as the
// weapon itself, so a change to paintWeapon shows up here too.
void getWeaponIcon(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    circle(cr, cx, cy, w / 2 - 4);
    bold(cr, which == kGetKnifeIcon ? kKnife : kShuriken, 0, h, 4);
    const int weapon = which == kGetKnifeIcon ? 11 : 0;
    // Weapon 11 gets a tall 40x100 canvas and is turned by 45 degrees below; weapon 0 gets a
    // square one and stays upright.
    Canvas icon(weapon == 11 ? 40 : 96, weapon == 11 ? 100 : 96);
    paintWeapon(icon, weapon, 0, 0);
    // Pending drawing has to reach the surface before it is used as a source.
    cairo_surface_flush(icon.surface());
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (weapon == 11) cairo_rotate(cr, M_PI / 4);
    // Scales the longer side to 66: a 40x100 icon gets 0.66 and becomes 26.4x66, a 96x96 one gets
    // 0.6875. The 66.0 keeps the division from being done in whole numbers.
    const double s = 66.0 / std::max(icon.w(), icon.h());
    cairo_scale(cr, s, s);
    // Shifting by half the icon's size puts its middle on the origin, so the turn and the scaling
    // work about the centre of the disc.
    cairo_set_source_surface(cr, icon.surface(), -icon.w() / 2.0, -icon.h() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void stageBotBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The extra 60 in height pushes the lower corners out of the canvas, so the panel runs
    // straight off the bottom edge.
    roundRect(cr, 0, 0, w, h + 60, 60);
    fillShaded(cr, kPanelWarm, 0, h);
    cairo_new_path(cr);
    rect(cr, 0, 0, w, 6);
    fillFlat(cr, darken(kPanelWarm, 0.2));
    cairo_new_path(cr);
}

void stageBarBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Half the inner height as radius makes both ends round, the same outline as progressBg in the
    // in-game pictures.
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    fillFlat(cr, kWhite);
    strokeLine(cr, kLine, 4);
    cairo_new_path(cr);
}

void scoreBoard(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The triangle's upper corner touches the panel's bottom edge at h - 22. It is painted first
    // so that the panel's outline lies over it.
    polygon(cr, {{cx - 16, h - 4}, {cx + 16, h - 4}, {cx, h - 22}});
    fillFlat(cr, kDark);
    roundRect(cr, 4, 4, w - 8, h - 26, 22);
    fillShaded(cr, kPanel, 4, h - 22);
    strokeLine(cr, kDark, 5);
    cairo_new_path(cr);
}

enum Final { kFinalIcon, kFinalClearIcon };
// One star for both states: gold with a check mark when cleared, grey with a dark dot for any
// other value.
void finalIcon(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool clear = which == kFinalClearIcon;
    star(cr, cx, cy, w / 2 - 4, w * 0.22, 5, 0);
    bold(cr, clear ? kKnife : rgb(150, 150, 160), 0, h, 4);
    if (clear) glyph(cr, "check", cx, cy + 4, 44, kWhite);
    else {
        circle(cr, cx, cy + 4, 14);
        fillFlat(cr, kDark);
        cairo_new_path(cr);
    }
}

void resetLeft(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 3, 3, w - 6, h - 6, 24);
    fillShaded(cr, kPanel, 0, h);
    strokeLine(cr, kPanelWarm, 4);
    cairo_new_path(cr);
}

enum ResetKind { kPremiumIcon, kNormalIcon };
void resetIcon(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool premium = which == kPremiumIcon;
    glyph(cr, "reset", cx, cy, 90, premium ? kKnife : kShuriken);
    if (premium) {
        // The premium badge is a star of radius 18 centred at y 22, which gives the 4 and 40
        // passed to bold. On the 130-wide canvas it ends at x 125.
        star(cr, cx + 42, 22, 18, 8, 5, 0);
        bold(cr, kGem, 4, 40, 2);
    }
}

enum Badge { kBadgeLeft, kBadgeRight };
// the two halves of one price tag
void priceBadge(Canvas& c, int which, int, int) {
    // The left half runs to x = w and the right half starts at x = 0, so the two straight edges
    // can meet without a gap. The points face outwards, and each hole lies 34 from its outer end.
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool left = which == kBadgeLeft;
    const Rgb col = left ? kShuriken : kGem;
    if (left) polygon(cr, {{4, cy}, {36, 6}, {w, 6}, {w, h - 6}, {36, h - 6}});
    else polygon(cr, {{0, 6}, {w - 36, 6}, {w - 4, cy}, {w - 36, h - 6}, {0, h - 6}});
    bold(cr, col, 6, h - 6, 4);
    circle(cr, left ? 34 : w - 34, cy, 8);
    fillFlat(cr, kWhite);
    cairo_new_path(cr);
}

// Just the pressed or raised face, with no label; btnNormal differs from it in colour alone.
void btnPremium(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    tile(cr, w, h, kKnife, down);
}

void btnNormal(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    tile(cr, w, h, kPanelWarm, down);
}

void settingLine(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 0, 1, w, h - 2, 3);
    fillFlat(cr, rgb(150, 150, 156));
    cairo_new_path(cr);
}

enum SettingButton { kBtnRank, kBtnCredit };
// One layout for both buttons: `which` selects colour, icon and word, and any value other than
// kBtnRank gives the credit button.
void rankCreditBtn(Canvas& c, int which, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const bool rank = which == kBtnRank;
    const double y = tile(cr, w, h, rank ? kKnife : kShuriken, down);
    glyph(cr, rank ? "trophy" : "scroll", 80, y, 90, kWhite);
    word(cr, rank ? "RANK" : "CREDIT", 90, cx + 40, y + 4, w - 170);
}

void newBar(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    rect(cr, 0, 30, w, h - 60);
    fillFlat(cr, kWhite);
    cairo_new_path(cr);
    // Both edge strips lie inside the white band: at height 300 it covers y 30 to 270 and the
    // strips start at 30 and 260. The list needs one element type, so 30.0 is written as a double
    // to match h - 40.
    for (double y : {30.0, h - 40}) {
        rect(cr, 0, y, w, 10);
        fillFlat(cr, rgb(210, 210, 216));
    }
    cairo_new_path(cr);
}

// Sixteen wedges, 22.5 degrees apart and 0.2 radians wide, leave gaps of about 0.19 radians
// between them. They fade from 0.8 opacity at the centre to nothing at 500, half of the 1000-wide
// canvas, so no hard edge shows.
void rayLight(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        polygon(cr, {{cx, cy}, {cx + 500 * std::cos(a - 0.1), cy + 500 * std::sin(a - 0.1)},
                     {cx + 500 * std::cos(a + 0.1), cy + 500 * std::sin(a + 0.1)}});
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 500);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so this releases ours; without it one pattern
        // would leak per ray.
        cairo_pattern_destroy(p);
    }
}

void lightBar(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w / h, 1);
    glow(cr, 0, 0, h / 2, kWhite, 0.9);
    cairo_restore(cr);
}

void stageBar(Canvas& c, int, int, int) { stripedBar(c, kShuriken); }

// Sizes here and fixed offsets in the painters belong together, so resizing a row means checking
// its painter. Some rows share one: startBtn scales with its canvas, and whiteCard serves both the
// list bar and the reset base. The bar's shadow is 16 larger than the bar both ways, 8 on each
// side if centred.
constexpr PictureRow kRows[] = {
    BUTTON(MS "shopbtn", 300, 200, shopBtn),
    BUTTON(MS "startbtn2", 640, 200, startBtn),
    BUTTON(MS "btn_setting", 120, 120, settingBtn),
    PIC(MS "x.png", 110, 110, rateImage),
    PIC(MS "power/hill.png", 520, 220, hill),
    PIC(MS "power/ribbon_left.png", 420, 100, ribbonLeft),
    PIC(MS "power/ribbon_right.png", 420, 100, ribbonRight),
    PIC(MS "listboard/box.png", 1158, 1518, listBox),
    PIC(MS "listboard/topbg.png", 1140, 106, listTop),
    BUTTON(MS "listboard/typebtn", 140, 106, typeBtn),
    PIC(MS "listboard/type_icon_shuriken.png", 72, 72, typeIconShuriken),
    PIC(MS "listboard/type_icon_knife.png", 72, 72, typeIconKnife),
    PIC(MS "listboard/type_icon_etc.png", 72, 72, typeIconEtc),
    PIC(MS "listboard/newicon.png", 56, 56, newIcon),
    PIC(MS "listboard/comingsoon.png", 1041, 190, comingSoon),
    PIC(MS "listboard/bar/bg.png", 1041, 190, whiteCard),
    PIC(MS "listboard/bar/bgshadow.png", 1057, 206, listShadow),
    PIC(MS "listboard/bar/thumnailbg.png", 300, 190, thumbFrame),
    BUTTON(MS "listboard/bar/btn", 300, 140, barBtn),
    PIC(MS "listboard/bar/powericon.png", 44, 44, powerIcon),
    PIC(MS "listboard/bar/counticon.png", 44, 44, countIcon),
    PIC(MS "listboard/bar/xicon.png", 22, 22, xIcon),
    PIC(MS "listboard/bar/speedicon.png", 44, 44, speedIcon),
    PIC(MS "listboard/bar/lock.png", 90, 90, lockIcon),
    PIC(MS "listboard/bar/newlight.png", 1090, 236, newLight),
    BUTTON(MS "resetbtn", 107, 100, resetBtn),
    PIC(MS "stage/bg.png", 816, 849, stageBg),
    PIC(MS "stage/selectbg.png", 760, 190, stageSelectBg),
    PIC(MS "stage/arrow.png", 150, 90, stageArrow),
    PIC(MS "stage/getknifeicon.png", 100, 100, getWeaponIcon, kGetKnifeIcon),
    PIC(MS "stage/getshurikenicon.png", 100, 100, getWeaponIcon, kGetShurikenIcon),
    PIC(MS "stage/botbg.png", 1080, 260, stageBotBg),
    PIC(MS "stage/progressbarbg.png", 800, 44, stageBarBg),
    PIC(MS "stage/progressbar.png", 800, 44, stageBar),
    PIC(MS "stage/scoreboard.png", 190, 150, scoreBoard),
    PIC(MS "stage/finalicon.png", 100, 100, finalIcon, kFinalIcon),
    PIC(MS "stage/finalclearicon.png", 100, 100, finalIcon, kFinalClearIcon),
    BUTTON(MS "startbtn", 480, 160, startBtn),
    PIC(MS "reset/basebg.png", 450, 560, whiteCard),
    PIC(MS "reset/leftbg.png", 215, 540, resetLeft),
    PIC(MS "reset/premiumicon.png", 130, 100, resetIcon, kPremiumIcon),
    PIC(MS "reset/normalicon.png", 130, 100, resetIcon, kNormalIcon),
    PIC(MS "reset/sharetag_left.png", 240, 100, priceBadge, kBadgeLeft),
    PIC(MS "reset/sharetag_right.png", 240, 100, priceBadge, kBadgeRight),
    BUTTON(MS "reset/btn_premium", 380, 240, btnPremium),
    BUTTON(MS "reset/btn_normal", 380, 240, btnNormal),
    PIC(MS "setting/line.png", 860, 8, settingLine),
    BUTTON(MS "setting/btn_rank", 380, 200, rankCreditBtn, kBtnRank),
    BUTTON(MS "setting/btn_credit", 380, 200, rankCreditBtn, kBtnCredit),
    PIC(MS "newweapon/newbar.png", 1242, 300, newBar),
    PIC(MS "newweapon/light.png", 1000, 1000, rayLight),
    PIC(MS "newweapon/lightbar.png", 621, 150, lightBar),
};

}  // namespace

// A view of the static table above; nothing is copied, and callers need not free it.
std::span<const PictureRow> menuPictures() { return kRows; }

}  // namespace gen
