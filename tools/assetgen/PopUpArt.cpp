// Pictures shared by the screens: the white pixel, the currency icons, the money bar, the pop-up and
// the confirmation dialog.
#include "AssetTable.h"
#include "TableRows.h"
#include "UiKit.h"


namespace gen {

using namespace art;

namespace {

void pixel(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // cairo_paint covers the whole surface whatever its size, so no path is needed here.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

void iconShuriken(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The last argument picks the fragment to draw: 0 here, 1 in iconKnife and 2 in iconGem.
    fragmentIcon(cr, cx, cy, w, 0);
}

void iconKnife(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    fragmentIcon(cr, cx, cy, w, 1);
}

void iconGem(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    fragmentIcon(cr, cx, cy, w, 2);
}

void moneyBar(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The radius is half the body's height, which makes the ends half circles: in the 240 by 64
    // picture the body is 52 high and the radius 26.
    roundRect(cr, 2, 6, w - 4, h - 12, (h - 12) / 2);
    fillFlat(cr, kWhite);
    strokeLine(cr, kLine, 3);
    cairo_new_path(cr);
    roundRect(cr, 40, h * 0.5, w - 60, h * 0.25, 6);
    fillFlat(cr, kBlack, 0.1);
    cairo_new_path(cr);
}

void popupBase(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    whitePanel(cr, 0, 0, w, h, 24, 3);
}

void popupTop(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Clip first: cairo_clip consumes the current path.
    cairo_save(cr);
    rect(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The shape is 60 taller than the picture, so only the top corners show round. At h = 200 it
    // ends at 262 and its lower corners start at 216, below the visible part.
    roundRect(cr, 2, 2, w - 4, h + 60, 46);
    fillShaded(cr, rgb(238, 238, 240), 0, h);
    cairo_restore(cr);
    // cairo_restore brings back the clip but not the path, so the path is cleared by hand before
    // the band is added.
    cairo_new_path(cr);
    rect(cr, 0, h - 12, w, 12);
    fillFlat(cr, rgb(190, 190, 194));
    cairo_new_path(cr);
}

void xBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    tile(cr, w, h, kDark, down, 30);
    // The cross is shifted by 7 when pressed, since the height that tile returns is not used here
    // as it is in okBtn.
    glyph(cr, "cross", cx, h * 0.45 + (down ? 7 : 0), w * 0.55, kWhite);
}

void yesNoBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 6, 6, w - 12, h - 12, 40);
    fillShaded(cr, kPanel, 6, h);
    strokeLine(cr, kDark, 8);
    cairo_new_path(cr);
    // The inner frame is inset 30 against the outer 6, so the two lines stay apart.
    roundRect(cr, 30, 30, w - 60, h - 60, 26);
    strokeLine(cr, kPanelWarm, 6);
    cairo_new_path(cr);
}

void yesNoBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    // Draws the tile alone, without a caption, so one picture can serve both answers.
    tile(cr, w, h, kPanelWarm, down);
}

void okBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const double y = tile(cr, w, h, kShuriken, down);
    // The word is placed from the height tile returns, so it follows the tile's state.
    word(cr, "OK", 110, cx, y + 4, w - 60);
}

// Each row gives a path, a width, a height and a painter. Several painters use fixed insets chosen
// for these sizes, so check the painter when changing a size.
constexpr PictureRow kRows[] = {
    PIC(SH "pixel.png", 4, 4, pixel),
    PIC(SH "icon/shuricanfragment.png", 72, 72, iconShuriken),
    PIC(SH "icon/knifefragment.png", 72, 72, iconKnife),
    PIC(SH "icon/diafragment.png", 72, 72, iconGem),
    PIC(SH "moneybar.png", 240, 64, moneyBar),
    PIC(SH "popup/basebg.png", 540, 900, popupBase),
    PIC(SH "popup/topbg.png", 1080, 200, popupTop),
    BUTTON(SH "popup/xbtn", 130, 130, xBtn),
    PIC(SH "yesno/bg.png", 1080, 1100, yesNoBg),
    BUTTON(SH "yesno/btn_normal", 430, 170, yesNoBtn),
    BUTTON(SH "btn/okbtn", 400, 170, okBtn),
};

}  // namespace

// The span only points at kRows, which lives as long as the program, so callers may keep it.
std::span<const PictureRow> popUpPictures() { return kRows; }

}  // namespace gen
