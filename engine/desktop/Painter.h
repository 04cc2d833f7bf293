#pragma once
#include "engine/desktop/DrawItem.h"

typedef struct _cairo cairo_t;

namespace Engine::Desktop {

class TextCache;
class ImageCache;

// Draws single display-list items with cairo and pango, in the item's local space
// (the caller sets the matrix). Knows how far each item may ink beyond its rect.
class Painter {
public:
    Painter(TextCache& texts, ImageCache& images) : _texts(texts), _images(images) {}

    // The local rectangle the item may touch (text can overflow its box).
    Rect LocalInk(const DrawItem& item);
    void Paint(cairo_t* cr, const DrawItem& item);

    static void RoundedRectPath(cairo_t* cr, const Rect& r, double radius);

private:
    void PaintShape(cairo_t* cr, const DrawItem& item);
    void PaintImage(cairo_t* cr, const DrawItem& item);
    void PaintText(cairo_t* cr, const DrawItem& item);

    TextCache& _texts;
    ImageCache& _images;
};

} // namespace Engine::Desktop
