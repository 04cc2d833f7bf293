/*
 * Paints one display-list item at a time with cairo and pango, in the item's own coordinates.
 * Paint applies the partial-fill clip and hands over to the shape, image or text routine; an image
 * that cannot be had is painted as a shape instead. LocalInk reports how far an item may reach and
 * takes text extents from the same cache that PaintText draws from, so the two agree. Clips and
 * scaling are undone by save and restore pairs.
 */
#include "engine/desktop/Painter.h"

#include "engine/desktop/ImageCache.h"
#include "engine/desktop/TextCache.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Desktop {
namespace {

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Rect Inflate(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect UnionRect(const Rect& a, const Rect& b) {
    const float l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    const float r = std::max(a.x + a.width, b.x + b.width), bt = std::max(a.y + a.height, b.y + b.height);
    return {l, t, r - l, bt - t};
}

} // namespace

void Painter::RoundedRectPath(cairo_t* cr, const Rect& r, double radius) {
    // Half the shorter side is the largest radius that fits: a 100 x 20 rect asked for radius 50
    // gets 10.
    radius = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2.0);
    if (radius <= 0) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    constexpr double q = std::numbers::pi / 2;
    const double l = r.x, t = r.y, rt = r.x + r.width, b = r.y + r.height;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    // With y pointing down, angle -q is straight up, so the arcs run clockwise from the top right
    // corner; cairo joins them with the straight edges.
    cairo_arc(cr, rt - radius, t + radius, radius, -q, 0);
    cairo_arc(cr, rt - radius, b - radius, radius, 0, q);
    cairo_arc(cr, l + radius, b - radius, radius, q, 2 * q);
    cairo_arc(cr, l + radius, t + radius, radius, 2 * q, 3 * q);
    cairo_close_path(cr);
}

Rect Painter::LocalInk(const DrawItem& item) {
    // One pixel of slack covers anti-aliasing at the edges.
    switch (item.kind) {
    case DrawItem::Kind::Text:
        return Inflate(UnionRect(item.rect, _texts.Get(item).ink), 1);
    default:
        return Inflate(item.rect, 1);
    }
}

void Painter::Paint(cairo_t* cr, const DrawItem& item) {
    // A partial item is cut from the right: 200 wide at fillAmount 0.25 shows its first 50 units.
    // Text ignores the amount.
    const bool partial = item.fillAmount < 1 && item.kind != DrawItem::Kind::Text;
    if (partial) {
        if (item.fillAmount <= 0) return;
        cairo_save(cr);
        cairo_rectangle(cr, item.rect.x, item.rect.y, item.rect.width * item.fillAmount, item.rect.height);
        cairo_clip(cr);
    }
    switch (item.kind) {
    case DrawItem::Kind::Shape:
        PaintShape(cr, item);
        break;
    case DrawItem::Kind::Image:
        PaintImage(cr, item);
        break;
    case DrawItem::Kind::Text:
        PaintText(cr, item);
        break;
    default:
        break;
    }
    if (partial) cairo_restore(cr);
}

void Painter::PaintShape(cairo_t* cr, const DrawItem& item) {
    if (item.rect.width <= 0 || item.rect.height <= 0) return;
    const bool bordered = item.borderWidth > 0 && item.borderColor.a > 0;
    if (item.fill.a > 0) {
        RoundedRectPath(cr, item.rect, item.radius);
        SetColor(cr, item.fill);
        cairo_fill(cr);
    }
    if (bordered) {
        // The border lies inside the rect so neighbouring cells never overlap.
        const float half = std::min(item.borderWidth, std::min(item.rect.width, item.rect.height)) / 2;
        // The stroke is centred on its path, so the path moves in by half the border. A border of
        // 4 on a 100 x 40 rect with radius 10 strokes a 96 x 36 path with radius 8, and its outer
        // edge meets the rect.
        RoundedRectPath(cr, Inflate(item.rect, -half), std::max(0.f, item.radius - half));
        SetColor(cr, item.borderColor);
        cairo_set_line_width(cr, 2 * half);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void Painter::PaintImage(cairo_t* cr, const DrawItem& item) {
    cairo_surface_t* image = _images.Get(item.sprite);
    if (!image) {
        PaintShape(cr, item);
        return;
    }
    const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (w <= 0 || h <= 0 || item.rect.width <= 0 || item.rect.height <= 0) return;
    double sx = item.rect.width / w, sy = item.rect.height / h;
    double x = item.rect.x, y = item.rect.y;
    // The smaller scale fits the whole picture and the rest is split evenly: 200 x 100 in a 100 x
    // 100 rect scales by 0.5 and moves down 25.
    if (item.preserveAspect) {
        sx = sy = std::min(sx, sy);
        x += (item.rect.width - w * sx) / 2;
        y += (item.rect.height - h * sy) / 2;
    }
    cairo_save(cr);
    // The clip is set before the translate and scale because rect and radius are in item units. It
    // rounds the item's rect, not the fitted picture.
    RoundedRectPath(cr, item.rect, item.radius);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    // Alpha is left out here since the final paint applies it to both branches.
    const bool tinted = item.fill.r < 1 || item.fill.g < 1 || item.fill.b < 1;
    if (tinted) {
        // Multiply the picture by the colour, keeping the picture's own transparency.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(cr, item.fill.r, item.fill.g, item.fill.b);
        // Using the picture as mask keeps the colour off its transparent parts. An opaque pixel
        // with red 0.8 under a fill of 0.5 becomes 0.4.
        cairo_mask_surface(cr, image, 0, 0);
        cairo_pop_group_to_source(cr);
    } else {
        cairo_set_source_surface(cr, image, 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    }
    cairo_paint_with_alpha(cr, item.fill.a);
    cairo_restore(cr);
}

void Painter::PaintText(cairo_t* cr, const DrawItem& item) {
    if (item.text.empty() || item.textColor.a <= 0) return;
    const auto& entry = _texts.Get(item);
    // Pango puts the layout's top left corner at the current point.
    cairo_move_to(cr, entry.offset.x, entry.offset.y);
    SetColor(cr, item.textColor);
    pango_cairo_show_layout(cr, entry.layout);
    // Otherwise the next path would start where the text ended.
    cairo_new_path(cr);
}

} // namespace Engine::Desktop
