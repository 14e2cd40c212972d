/*
 * Draws the pictures of the asset table into one labelled PNG for checking by eye. writeSheet
 * picks the PNG assets whose path matches, sizes the canvas from their number, then for each cell
 * paints a checkerboard, the picture read from disk and a label. A picture that cannot be read
 * leaves its cell empty and turns the result to false, but the sheet is still written.
 */
#include "Sheet.h"

#include "AssetTable.h"
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen {

namespace {

constexpr int kCell = 220;       // picture area
constexpr int kLabel = 46;       // text under it
constexpr int kColumns = 12;

// Squares are 12 pixels wide and the last row and column are clipped: a 220 cell has 18 whole
// squares and one of 4.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    for (int r = 0; r * 12 < h; ++r) {
        for (int c = 0; c * 12 < w; ++c) {
            art::setColor(cr, (r + c) % 2 ? art::rgb(200, 200, 204) : art::rgb(236, 236, 240));
            cairo_rectangle(cr, x + c * 12, y + r * 12, std::min(12.0, w - c * 12), std::min(12.0, h - r * 12));
            cairo_fill(cr);
        }
    }
}

// The path split into lines that fit the cell.
void label(cairo_t* cr, const std::string& path, double x, double y) {
    std::string first = path, second;
    const double max = kCell - 6;
    // Moves whole path pieces from the end of `first` to `second` until it fits. The search starts
    // before the closing "/", so "a/b/c.png" gives "a/b/" and then "a/".
    while (art::textWidth(cr, first, 11, art::Font::NotoRegular) > max && first.find('/') != std::string::npos) {
        const size_t cut = first.rfind('/', first.size() - 2);
        if (cut == std::string::npos) break;
        second = first.substr(cut + 1) + second;   // the cut piece keeps its own "/"
        first = first.substr(0, cut + 1);
    }
    art::textLeft(cr, first, 11, x + 3, y + 13, art::kDark, art::Font::NotoRegular);
    if (!second.empty()) art::textLeft(cr, second, 11, x + 3, y + 27, art::kDark, art::Font::NotoRegular);
}

}  // namespace

bool writeSheet(const std::string& file, const std::string& root, const std::string& match) {
    std::vector<Asset> pictures;
    for (const Asset& a : expandAssets())
        if (a.kind == Kind::Png && (match.empty() || a.path.find(match) != std::string::npos)) pictures.push_back(a);
    if (pictures.empty()) {
        std::fprintf(stderr, "assetgen: no picture matches \"%s\"\n", match.c_str());
        return false;
    }
    // Rounds up: 25 pictures take (25 + 11) / 12 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    const int columns = std::min<int>(kColumns, static_cast<int>(pictures.size()));
    art::Canvas sheet(columns * (kCell + 8) + 8, rows * (kCell + kLabel + 8) + 8);
    cairo_t* cr = sheet.cr();
    art::setColor(cr, art::kWhite);
    cairo_paint(cr);
    bool ok = true;
    for (size_t n = 0; n < pictures.size(); ++n) {
        const Asset& a = pictures[n];
        const double x = 8 + (n % kColumns) * (kCell + 8.0), y = 8 + (n / kColumns) * (kCell + kLabel + 8.0);
        checkerboard(cr, x, y, kCell, kCell);
        const std::string path = root + "/" + a.path;
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "assetgen: cannot read %s: %s\n", path.c_str(),
                         cairo_status_to_string(cairo_surface_status(image)));
            ok = false;
        } else {
            const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
            // Never enlarges; a 600 pixel square shrinks by 212 / 600 to keep a 4 pixel margin.
            const double scale = std::min({1.0, (kCell - 8) / w, (kCell - 8) / h});
            cairo_save(cr);
            cairo_translate(cr, x + (kCell - w * scale) / 2, y + (kCell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(image);
        char size[32];
        // This is the size from the table, not that of the file read, so a mismatch does not show
        // here.
        std::snprintf(size, sizeof size, "%d x %d", a.w, a.h);
        label(cr, a.path + "  (" + size + ")", x, y + kCell);
    }
    const std::string error = sheet.writePng(file);
    if (!error.empty()) {
        std::fprintf(stderr, "assetgen: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return ok;
}

}  // namespace gen
