// Pictures of the consent pop-ups (white pieces the module stretches, worded buttons) and the
// cross-promotion marks.
#include "AssetTable.h"
#include "TableRows.h"
#include "UiKit.h"

#include <algorithm>
#include <cmath>

namespace gen {

using namespace art;

namespace {

enum Cap { kPrivacyBoxRound, kPrivacyScrollBoxRound, kPrivacyScrollRound };
void upperCap(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The upper cap; the module flips it for the lower one. Its bottom row meets the middle.
    const Rgb fill = which == kPrivacyScrollBoxRound ? rgb(245, 245, 245) : kWhite;
    // The radius is the full height unless the piece is too narrow. At 1040 by 44 it is 44; at 43
    // by 22 it is 21.5, so the two arcs meet in a half circle with a short straight side below.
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
}

enum Middle { kPrivacyBoxMid, kPrivacyScrollBoxMid, kPrivacyScrollMid };
void middlePiece(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The grey has to match the one upperCap uses for the scroll box, or a seam would show where
    // the pieces join. Painting without a path covers the whole picture, whatever its size.
    setColor(cr, which == kPrivacyScrollBoxMid ? rgb(245, 245, 245) : kWhite);
    cairo_paint(cr);
}

enum Worded {
    kPrivacyBtnAgreeFile,   // carried by the decline button
    kPrivacyBtnDisagreeFile,   // carried by the accept button
    kPrivacyBtnGotit,
    kPrivacyBtnOkay,
    kPrivacyBtnBack,
};
void wordedBtn(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const Rgb green = rgb(76, 191, 86), grey = rgb(170, 170, 170);
    // Colour and label follow the button that carries the picture, not the enumerator's name:
    // kPrivacyBtnAgreeFile gets a grey face reading DISAGREE, kPrivacyBtnDisagreeFile a green one
    // reading AGREE. Both choices have to change together.
    const Rgb face = which == kPrivacyBtnDisagreeFile || which == kPrivacyBtnOkay ? green : grey;
    const char* label = which == kPrivacyBtnAgreeFile ? "DISAGREE" : which == kPrivacyBtnDisagreeFile ? "AGREE"
                      : which == kPrivacyBtnGotit ? "GOT IT" : which == kPrivacyBtnOkay ? "OKAY" : "BACK";
    // A radius of half the height makes round ends: 52 for a button 110 high, inside a margin of
    // 3.
    roundRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    fillFlat(cr, face);
    cairo_new_path(cr);
    text(cr, label, 46, cx, cy, kWhite, 0, kDark, Font::NotoBold);
}

void privacyImg50(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, 24);
    fillShaded(cr, rgb(76, 191, 86), 4, h);
    cairo_new_path(cr);
    // The icon sits at x = 60 and both lines of text are centred 40 right of the middle, which
    // leaves the left side to the icon.
    fragmentIcon(cr, 60, cy, 80, 2);
    text(cr, "+50%", 74, cx + 40, cy - 12, kWhite, 0, kDark, Font::NotoBold);
    text(cr, "REWARDS", 30, cx + 40, cy + 40, kWhite, 0, kDark, Font::NotoBold);
}

void privacyLoading(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // Twelve spokes 30 degrees apart, their opacity rising clockwise from 0.2 at k = 0 to 1.0 at k
    // = 11. The step from strongest back to faintest marks the head of the spinner.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 18 * std::cos(a), cy + 18 * std::sin(a));
        cairo_line_to(cr, cx + 34 * std::cos(a), cy + 34 * std::sin(a));
        strokeLine(cr, rgb(76, 191, 86), 7, 0.2 + 0.8 * k / 11);
    }
    cairo_new_path(cr);
}

void gdprBtn(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    fillFlat(cr, rgb(98, 98, 98));
    // fillFlat keeps its path, so the button shape is dropped here before the label is drawn.
    cairo_new_path(cr);
    text(cr, "PRIVACY POLICY", 20, cx, cy, kWhite, 0, kDark, Font::NotoBold);
}

enum Mark { kCmClose, kCmCheck };
void roundMark(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    // The 3 taken off the radius leaves room for the outer half of the outline: in an 80 wide
    // picture the circle is 37 and the stroke reaches 38.5.
    circle(cr, cx, cy, w / 2 - 3);
    bold(cr, which == kCmClose ? kDark : kShuriken, 0, h, 3);
    glyph(cr, which == kCmClose ? "cross" : "check", cx, cy, w * 0.7, kWhite);
}

void cmNavigater(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 3, 3, w - 6, h - 6, 20);
    bold(cr, kGem, 0, h, 3);
    // Two play marks with centres 32 apart read as one double arrow.
    glyph(cr, "play", cx - 16, cy, 50, kWhite);
    glyph(cr, "play", cx + 16, cy, 50, kWhite);
}

// Each painter that draws variants has its own enum, and those enums all start at 0. Equal numbers
// therefore mean different pictures, and a value must stay with the painter it was declared for.
constexpr PictureRow kRows[] = {
    PIC(UP "pop_box_round.png", 1040, 44, upperCap, kPrivacyBoxRound),
    PIC(UP "pop_box_mid.png", 1040, 1, middlePiece, kPrivacyBoxMid),
    PIC(UP "pop_scrollbox_round.png", 943, 15, upperCap, kPrivacyScrollBoxRound),
    PIC(UP "pop_scrollbox_mid.png", 943, 1, middlePiece, kPrivacyScrollBoxMid),
    PIC(UP "pop_scroll_round.png", 43, 22, upperCap, kPrivacyScrollRound),
    PIC(UP "pop_scroll_mid.png", 43, 1, middlePiece, kPrivacyScrollMid),
    PIC(UP "pop_btn_agree.png", 320, 110, wordedBtn, kPrivacyBtnAgreeFile),
    PIC(UP "pop_btn_disagree.png", 320, 110, wordedBtn, kPrivacyBtnDisagreeFile),
    PIC(UP "pop_btn_gotit.png", 320, 110, wordedBtn, kPrivacyBtnGotit),
    PIC(UP "pop_btn_okay.png", 320, 110, wordedBtn, kPrivacyBtnOkay),
    PIC(UP "pop_btn_back_gray.png", 320, 110, wordedBtn, kPrivacyBtnBack),
    PIC(UP "pop_img_50.png", 300, 150, privacyImg50),
    PIC(UP "loading.png", 80, 80, privacyLoading),
    PIC(UP "gdpr_btn.png", 220, 60, gdprBtn),
    PIC("crossmarketing/img_close.png", 80, 80, roundMark, kCmClose),
    PIC("crossmarketing/img_check.png", 80, 80, roundMark, kCmCheck),
    PIC("crossmarketing/img_navigater.png", 120, 80, cmNavigater),
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const PictureRow> consentPictures() { return kRows; }

}  // namespace gen
