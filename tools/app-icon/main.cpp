// app-icon --out DIR: draws the game's mark (the main menu's badge of letter tiles) as the
// desktop icons: DIR/hicolor/<n>x<n>/apps/quadrix.png for the usual sizes and
// DIR/hicolor/scalable/apps/quadrix.svg, the letters as outlines so no font is needed.
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Quadrix::Ui::LogoTileAt;
namespace Theme = Quadrix::Ui::Theme;

// The badge of the main menu, in its own units: side, corner radius and tile.
constexpr double BadgeSide = 176, BadgeCorner = 40, Tile = 44;
// Side lengths in pixels; each one also names its folder, such as 48x48.
constexpr int PngSizes[] = {48, 64, 128, 256, 512};

void SetColor(cairo_t* cr, Engine::Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Leaves a closed path for the caller to fill or stroke. Only the four corners are drawn: cairo
// joins each arc to the end of the one before with a straight line, and closing the path adds the
// top edge. The y axis points down, so -π/2 is the top of a circle.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without this, cairo would draw a line from any earlier current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the text in the context's current colour with its visible shape centred on (cx, cy). The
// path must be empty on entry, because the fill at the end takes in whatever is already there.
void Letter(cairo_t* cr, const char* text, double cx, double cy, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold");
    // An absolute size is in device units, so it does not depend on the font resolution setting as
    // a point size would. Pango counts in 1/PANGO_SCALE of a unit.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    PangoRectangle ink, logical;
    // The ink box is relative to the layout's top left corner, so its offset is taken off along
    // with half its size. With cx = 22, ink.x = 3 and a width of 16, the layout starts at 11 and
    // the ink spans 14 to 30, centred on 22.
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centred on the glyph's ink, as an icon is read at a glance.
    cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    // Adds the glyph outlines to the path instead of showing text, so the SVG holds shapes only.
    pango_cairo_layout_path(cr, layout);
    cairo_fill(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// The badge drawn into a square of `side` units.
void DrawMark(cairo_t* cr, double side) {
    // From here on coordinates are badge units, whatever the output size: for 48 pixels one unit
    // is 48 / 176, about 0.27 pixel. The scale stays on the context, so each call needs a fresh
    // one.
    cairo_scale(cr, side / BadgeSide, side / BadgeSide);
    RoundedRect(cr, 0, 0, BadgeSide, BadgeSide, BadgeCorner);
    SetColor(cr, Theme::Surface);
    cairo_fill(cr);
    const double gap = Tile * Quadrix::Ui::LogoGap;
    // A row has one gap fewer than tiles. With three tiles and a gap of 4, say, the grid is 3 × 44
    // + 2 × 4 = 140 wide and starts at 18, leaving equal margins.
    const double grid = Quadrix::Ui::LogoSide * Tile + (Quadrix::Ui::LogoSide - 1) * gap;
    const double origin = (BadgeSide - grid) / 2;
    for (int r = 0; r < Quadrix::Ui::LogoSide; ++r)
        for (int c = 0; c < Quadrix::Ui::LogoSide; ++c) {
            const auto tile = LogoTileAt(r, c);
            const double x = origin + c * (Tile + gap), y = origin + r * (Tile + gap);
            RoundedRect(cr, x, y, Tile, Tile, Tile * Quadrix::Ui::LogoCorner);
            SetColor(cr, tile.fill);
            // Keeps the tile's path after filling, so the border can be stroked along the same
            // outline.
            cairo_fill_preserve(cr);
            if (tile.bordered) {
                SetColor(cr, Theme::Border);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            // A tile without a border still has its path here. Left in place, it would be filled
            // with the ink colour together with the letter.
            cairo_new_path(cr);
            SetColor(cr, tile.ink);
            Letter(cr, tile.letter, x + Tile / 2, y + Tile / 2, Tile * 0.5);
        }
}

// Cairo's drawing calls return nothing; the first error sticks to the surface. One look at the
// status after drawing therefore covers all the steps before it.
bool Check(cairo_surface_t* surface, const fs::path& file) {
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return true;
    std::cerr << "app-icon: cannot draw " << file << ": "
              << cairo_status_to_string(cairo_surface_status(surface)) << "\n";
    return false;
}

bool WritePng(const fs::path& dir, int size) {
    const fs::path file =
        dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "quadrix.png";
    fs::create_directories(file.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawMark(cr, size);
    cairo_destroy(cr);
    // The file is written only if the drawing succeeded.
    const bool ok =
        Check(surface, file) && cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) std::cerr << "app-icon: cannot write " << file << "\n";
    return ok;
}

bool WriteSvg(const fs::path& dir) {
    const fs::path file = dir / "hicolor" / "scalable" / "apps" / "quadrix.svg";
    fs::create_directories(file.parent_path());
    cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), BadgeSide, BadgeSide);
    cairo_t* cr = cairo_create(surface);
    DrawMark(cr, BadgeSide);
    cairo_destroy(cr);
    // The SVG surface writes to its file by itself. Finishing it flushes the rest, so the check
    // that follows also sees write errors.
    cairo_surface_finish(surface);
    const bool ok = Check(surface, file);
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

// Exits with 2 for a wrong command line, 1 if any icon failed and 0 if all were written.
int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: app-icon --out DIR\n";
        return 2;
    }
    const fs::path dir = argv[2];
    bool ok = WriteSvg(dir);
    // WritePng stands before the && so that it runs for every size, even after an earlier failure.
    for (const int size : PngSizes)
        ok = WritePng(dir, size) && ok;
    return ok ? 0 : 1;
}
