// Pictures of the store: its ribbons, list bars, offers and back button.
#include "AssetTable.h"
#include "TableRows.h"
#include "UiKit.h"


namespace gen {

using namespace art;

namespace {

void storeRibbonShuriken(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    ribbon(cr, w, h, kShuriken, true, true);
}

void storeRibbonKnife(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    ribbon(cr, w, h, kKnife, true, true);
}

// a pouch, a sack, a chest of fragments: `pressed` carries the size 1-3 here
void storeIcon(Canvas& c, int, int pressed, int item) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const int level = pressed, kind = item;
    const Rgb col = kind == 0 ? kShuriken : kKnife;
    // The halo grows with the size: radius 84, 98 and 112.
    glow(cr, cx, cy + 10, 70 + level * 14, col, 0.45);
    if (level < 3) {
        // The bag is measured up from its bottom at `by` and scaled by s, so both sizes stand on
        // the same line. It sits 20 left of the centre to leave room for the loose fragments.
        const double s = level == 1 ? 0.7 : 0.95, bx = cx - 20, by = h - 12;
        cairo_new_path(cr);   // the bag, tied at the neck
        cairo_move_to(cr, bx - 22 * s, by - 112 * s);
        cairo_curve_to(cr, bx - 95 * s, by - 70 * s, bx - 80 * s, by, bx, by);
        cairo_curve_to(cr, bx + 80 * s, by, bx + 95 * s, by - 70 * s, bx + 22 * s, by - 112 * s);
        cairo_close_path(cr);
        bold(cr, rgb(186, 132, 80), by - 112 * s, by, 4);
        // The flared top reaches 4 * s below the bag's upper edge, and the band drawn next covers
        // that join, so the three must stay in this order.
        polygon(cr, {{bx - 30 * s, by - 140 * s}, {bx + 30 * s, by - 140 * s}, {bx + 16 * s, by - 108 * s},
                     {bx - 16 * s, by - 108 * s}});
        bold(cr, rgb(186, 132, 80), by - 140 * s, by - 108 * s, 4);
        roundRect(cr, bx - 26 * s, by - 118 * s, 52 * s, 12 * s, 6 * s);
        bold(cr, kGem, by - 118 * s, by - 106 * s, 3);
        fragmentIcon(cr, bx, by - 50 * s, 64 * s, kind);
        // Two fragments for the pouch and three for the sack, every second one raised by 22.
        for (int k = 0; k < level + 1; ++k) fragmentIcon(cr, cx + 50 + k * 26, h - 30 - (k % 2) * 22, 52, kind);
    } else {
        // Drawn before the chest, whose front then covers whatever reaches below y = 70.
        for (int k = 0; k < 5; ++k) fragmentIcon(cr, cx - 64 + k * 32, 62 - (k % 2) * 16, 56, kind);
        roundRect(cr, cx - 90, 70, 180, 90, 12);   // the chest
        bold(cr, rgb(170, 104, 56), 70, 160, 5);
        rect(cr, cx - 90, 96, 180, 12);
        fillFlat(cr, kKnife);
        strokeLine(cr, darken(kKnife, 0.4), 3);
        // Drops any path still held by the context, so the lock is not filled together with the
        // band.
        cairo_new_path(cr);
        roundRect(cr, cx - 16, 92, 32, 30, 6);
        bold(cr, kKnife, 92, 122, 3);
        star(cr, w - 36, 30, 20, 8, 4, 0);
        fillFlat(cr, kWhite);
        cairo_new_path(cr);
    }
}

void backBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Only 1 counts as pressed here, unlike storeIcon, where the same argument is a size.
    const bool down = pressed == 1;
    // The symbol and the word are placed from the height tile returns, so they stay on the face
    // when it is drawn pressed.
    const double y = tile(cr, w, h, kDark, down);
    glyph(cr, "back", 80, y, 80, kWhite);
    word(cr, "BACK", 100, cx + 40, y + 4, w - 160);
}

void backShadow(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The shape is inset 6 at the sides and 12 at the top but reaches the bottom edge, so the
    // shadow falls downwards.
    roundRect(cr, 6, 12, w - 12, h - 12, 34);
    fillFlat(cr, kBlack, 0.25);
    cairo_new_path(cr);
}

// Shadow pictures are 16 pixels larger each way than what they lie under: 1057 x 206 for the 1041
// x 190 card, 316 x 216 for the 300 x 200 button. Change such sizes in pairs.
constexpr PictureRow kRows[] = {
    PIC(MS "store/ribbon_shuriken.png", 700, 150, storeRibbonShuriken),
    PIC(MS "store/ribbon_knife.png", 700, 150, storeRibbonKnife),
    PIC(MS "store/listbg.png", 1041, 190, whiteCard),
    PIC(MS "store/listbgshadow.png", 1057, 206, listShadow),
    PIC(MS "store/thumnail_bg.png", 300, 190, thumbFrame),
    {MS "store/icon/shuriken_%d.png", 1, 3, 0, 0, 250, 170, storeIcon, 0},
    {MS "store/icon/knife_%d.png", 1, 3, 1, 1, 250, 170, storeIcon, 0},
    BUTTON(MS "store/btn_back", 300, 200, backBtn),
    PIC(MS "store/btn_back_shadow.png", 316, 216, backShadow),
};

}  // namespace

// The span only points at kRows, which lives as long as the program, so callers may keep it.
std::span<const PictureRow> storePictures() { return kRows; }

}  // namespace gen
