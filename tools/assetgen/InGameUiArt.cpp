// Pictures of the in-game interface: the top bar, the banners, the pause and result screens.
#include "AssetTable.h"
#include "TableRows.h"
#include "UiKit.h"


namespace gen {

using namespace art;

namespace {

// The rectangle starts at -40 and is 80 wider than the canvas, so its sides and top corners fall
// outside the picture. At 1242x250 its bottom edge lies at y 240, which leaves the last 10 rows
// free.
void topBarBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, -40, -40, w + 80, h + 30, 50);
    fillShaded(cr, rgb(56, 60, 70), 0, h, 0.92);
    cairo_new_path(cr);
    // At height 250 this stripe covers y 228 to 236, just inside the panel's bottom edge.
    rect(cr, 0, h - 22, w, 8);
    fillFlat(cr, kKnife, 0.9);
    cairo_new_path(cr);
    roundRect(cr, 20, 20, 250, h - 60, 30);   // stage plate
    fillFlat(cr, kWhite, 0.08);
    cairo_new_path(cr);
}

// The corner radius is half the inner height, 20 at a height of 44, so both ends are half circles.
// The inset of 2 leaves room for the outline.
void progressBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    fillShaded(cr, rgb(40, 42, 48), 0, h);
    strokeLine(cr, rgb(20, 20, 24), 4);
    cairo_new_path(cr);
}

enum Flag { kMoveFlag, kEndFlag };
// Draws a pole with either a pennant or a chequered flag on it; `which` picks the shape.
void flag(Canvas& c, int which, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool end = which == kEndFlag;
    roundRect(cr, 4, 4, 7, h - 8, 3);
    bold(cr, kPanel, 4, h, 3);
    // One polygon serves both shapes. At 60x80 the end flag is a rectangle from (11, 6) to (56,
    // 44). At 54x72 the move flag has its tip at (50, 20) and its last two points, y 36 and 39.6,
    // both on the pole, which makes it a triangle.
    polygon(cr, {{11, 6}, {w - 4, 6.0 + (end ? 0 : 14)}, {end ? w - 4 : 11, end ? h * 0.55 : h * 0.5}, {11, h * 0.55}});
    if (end) {
        bold(cr, kWhite, 6, h * 0.55, 3);
        // Dark squares go on the white cloth where row plus column is odd. At 60x80 a square is 11
        // wide and 9.25 high.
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
}

// Icon and label are placed from the height here, not from tile's result, so both must add the
// same 7 to move together when pressed.
void pauseBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    tile(cr, w, h, kShuriken, down, 30);
    glyph(cr, "pause", cx, h * 0.4 + (down ? 7 : 0), w * 0.55, kWhite);
    word(cr, "PAUSE", 26, cx, h * 0.76 + (down ? 7 : 0), w * 0.8);
}

// Painted from back to front: glow, twelve-pointed star, head, eyes, jaw and label. Changing the
// order would hide parts.
void bossIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    glow(cr, cx, cy, w / 2, kGem, 0.6);
    star(cr, cx, cy, w * 0.47, w * 0.36, 12, 0);
    bold(cr, kGem, 0, h, 5);
    circle(cr, cx, cy - 14, 54);
    // The two heights are the head's own top and bottom: centre cy - 14, radius 54.
    bold(cr, kPanel, cy - 68, cy + 40, 4);
    for (int side : {-1, 1}) {
        circle(cr, cx + side * 22, cy - 16, 14);
        fillFlat(cr, kDark);
    }
    // The jaw starts 12 above the bottom of the head, so the two overlap and read as one skull.
    roundRect(cr, cx - 30, cy + 28, 60, 22, 6);
    bold(cr, kPanel, cy + 28, cy + 50, 4);
    word(cr, "BOSS", 48, cx, cy + 76, w * 0.6);
}

void noticeBg(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 6, 6, w - 12, h - 12, 30);
    fillShaded(cr, kPanel, 6, h);
    // The outline follows the path that was just filled, so the path must survive the fill.
    // cairo_new_path then drops it before the next shape is built.
    strokeLine(cr, kDark, 6);
    cairo_new_path(cr);
    roundRect(cr, 22, 22, w - 44, h - 44, 20);
    strokeLine(cr, kPanelWarm, 5);
    cairo_new_path(cr);
}

void pausePanel(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 4, 4, w - 8, h - 8, 34);
    fillShaded(cr, rgb(60, 64, 76), 4, h);
    strokeLine(cr, rgb(30, 30, 36), 6);
    cairo_new_path(cr);
    roundRect(cr, 16, 16, w - 32, h - 32, 26);
    strokeLine(cr, kKnife, 3, 0.7);
    cairo_new_path(cr);
}

// `down` is passed twice here and in pauseSfx, while pauseHome passes false as the last argument,
// so that one is separate from the pressed state.
void pauseBgm(Canvas& c, int, int pressed, int) {
    const bool down = pressed == 1;
    cutOutButton(c, down, "note", "MUSIC", down);
}

void pauseSfx(Canvas& c, int, int pressed, int) {
    const bool down = pressed == 1;
    cutOutButton(c, down, "speaker", "SOUND", down);
}

void pauseHome(Canvas& c, int, int pressed, int) {
    const bool down = pressed == 1;
    cutOutButton(c, down, "home", "HOME", false);
}

void pauseResume(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    // tile returns the height to centre the content on, so icon and label follow the face when it
    // is pressed.
    const double y = tile(cr, w, h, kShuriken, down);
    glyph(cr, "play", 80, y, 70, kWhite);
    word(cr, "RESUME", 90, cx + 40, y + 4, w - 180);
}

void adsIcon(Canvas& c, int, int, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    roundRect(cr, 10, 26, w - 20, h - 50, 20);
    bold(cr, kDark, 26, h - 24, 5);
    glyph(cr, "play", cx, cy + 2, 70, kKnife);
}

enum Bonus { kBonusShuriken, kBonusKnife };
// Paints the face and two empty strips and no text. At height 220 the strips cover y 20 to 98 and
// 106 to 176; pressed, both move down by 8 and keep their gap.
void bonusBtn(Canvas& c, int which, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const Rgb face = which == kBonusShuriken ? kShuriken : kKnife;
    tile(cr, w, h, face, down);
    // The layout of the end screens' bonus buttons: the amount 45 above the middle, the multiplier at 74.
    roundRect(cr, 22, 20 + (down ? 8 : 0), w - 44, 78, 18);   // the strip the amount sits on
    fillFlat(cr, kBlack, 0.18);
    cairo_new_path(cr);
    roundRect(cr, 60, h - 114 + (down ? 8 : 0), w - 120, 70, 30);   // where the multiplier goes
    fillFlat(cr, kWhite, 0.35);
    cairo_new_path(cr);
}

void resultMenuBtn(Canvas& c, int, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const double y = tile(cr, w, h, kGem, down);
    word(cr, "UPGRADE", 100, cx, y + 4, w - 60);
}

enum Link { kMoreGamesBtn, kVideoBtn, kSocialBtn };
// Colour, icon and label are chosen by three separate tests on `which`, so a new link needs a case
// in each. A value other than the first two gets the social look.
void linkBtn(Canvas& c, int which, int pressed, int) {
    const auto [cr, w, h, cx, cy] = measure(c);
    const bool down = pressed == 1;
    const Rgb face = which == kMoreGamesBtn ? kShuriken : which == kVideoBtn ? kGem : rgb(70, 110, 190);
    const double y = tile(cr, w, h, face, down, 30);
    glyph(cr, which == kMoreGamesBtn ? "grid" : which == kVideoBtn ? "play" : "people", cx, y - 14, 64, kWhite);
    word(cr, which == kMoreGamesBtn ? "MORE GAMES" : which == kVideoBtn ? "VIDEO" : "SOCIAL", 30, cx, y + 40, w - 24);
}

// Adapts stripedBar, which takes a colour, to the signature the table needs.
void progressFull(Canvas& c, int, int, int) { stripedBar(c, kKnife); }

// Each row holds the output path, width, height and painter; a trailing value reaches the painter
// as `which`. PIC names the full file, while BUTTON gives a stem without an extension.
constexpr PictureRow kRows[] = {
    PIC(GS "ui/bg.png", 1242, 250, topBarBg),
    PIC(GS "ui/progress_bg.png", 700, 44, progressBg),
    PIC(GS "ui/progress_full.png", 700, 44, progressFull),
    PIC(GS "ui/moveflag.png", 54, 72, flag, kMoveFlag),
    PIC(GS "ui/endflag.png", 60, 80, flag, kEndFlag),
    BUTTON(GS "ui/puase_btn", 130, 130, pauseBtn),
    PIC(GS "ui/bossicon.png", 220, 220, bossIcon),
    PIC(GS "ui/noticebg.png", 780, 300, noticeBg),
    PIC(GS "ui/pause/bg.png", 460, 520, pausePanel),
    BUTTON(GS "ui/pause/bgmbtn", 200, 200, pauseBgm),
    BUTTON(GS "ui/pause/sfxbtn", 200, 200, pauseSfx),
    BUTTON(GS "ui/pause/homebtn", 200, 200, pauseHome),
    BUTTON(GS "ui/pause/resumebtn", 440, 160, pauseResume),
    PIC(GS "ui/result/adsicon.png", 160, 160, adsIcon),
    BUTTON(GS "ui/result/btn_shuriken", 330, 220, bonusBtn, kBonusShuriken),
    BUTTON(GS "ui/result/btn_knife", 330, 220, bonusBtn, kBonusKnife),
    BUTTON(GS "ui/result/upgradebtn", 500, 170, resultMenuBtn),
    BUTTON(GS "ui/result/moregamesbtn", 150, 150, linkBtn, kMoreGamesBtn),
    BUTTON(GS "ui/result/youtubebtn", 150, 150, linkBtn, kVideoBtn),
    BUTTON(GS "ui/result/facebookbtn", 150, 150, linkBtn, kSocialBtn),
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const PictureRow> inGamePictures() { return kRows; }

}  // namespace gen
