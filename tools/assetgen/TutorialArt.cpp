// Tutorial overlays: the whole screen dimmed but for what the step asks the player to tap. Holes are
// (x, y from the bottom, width, height) in the picture, which the game draws centred. The upgrade step
// draws its sheet 10 units low, so that one is 20 units taller and still covers the top edge.
#include "AssetTable.h"
#include "TableRows.h"

#include <array>
#include <vector>

namespace gen {

using namespace art;

namespace {

void spotlights(Canvas& c, const std::vector<std::array<double, 4>>& holes) {
    // A dim sheet with soft-edged holes over what the player must tap (x, y from the bottom, w, h).
    cairo_t* cr = c.cr();
    const double H = c.h();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (const auto& hole : holes) {
        for (int k = 0; k < 6; ++k) {   // feathered edge
            const double grow = (5 - k) * 6;
            roundRect(cr, hole[0] - hole[2] / 2 - grow, H - hole[1] - hole[3] / 2 - grow, hole[2] + 2 * grow,
                      hole[3] + 2 * grow, 30 + grow);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_fill(cr);
        }
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const auto& hole : holes) {
        roundRect(cr, hole[0] - hole[2] / 2 - 8, H - hole[1] - hole[3] / 2 - 8, hole[2] + 16, hole[3] + 16, 34);
        strokeLine(cr, kKnife, 8, 0.9);
        cairo_new_path(cr);
    }
}

void buyWeapon(Canvas& c, int, int, int) { spotlights(c, {{{991, 1308, 300, 140}}}); }
void gameStart(Canvas& c, int, int, int) { spotlights(c, {{{791, 185, 640, 200}}}); }
void stageStart(Canvas& c, int, int, int) { spotlights(c, {{{621, 1104, 816, 849}}, {{741, 244, 480, 160}}}); }

constexpr PictureRow kRows[] = {
    PIC(SH "tuto/buyweaponbg.png", 1242, 2228, buyWeapon),
    PIC(SH "tuto/gamestartbg.png", 1242, 2208, gameStart),
    PIC(SH "tuto/stagestartbg.png", 1242, 2208, stageStart),
};

}  // namespace

std::span<const PictureRow> tutorialPictures() { return kRows; }

}  // namespace gen
