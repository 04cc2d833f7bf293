#pragma once
#include "engine/desktop/DrawItem.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Engine::Desktop {

class ImageCache;

// Draws prepared display lists into a cairo image surface. It keeps the list it drew
// last, so the next frame repaints only the regions whose items differ; it also keeps
// the text layouts, decoded images and pre-drawn bitmaps of repeated items.
class FrameRenderer {
public:
    explicit FrameRenderer(std::string assetsDir = {});
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void SetBackground(Color color);
    ImageCache& Images();

    // Fills in device bounds, hashes and group ends. Items' transforms are in device pixels.
    void Prepare(std::vector<DrawItem>& items);
    // Draws a prepared list: everything when full is set, the target changed size or
    // nothing was drawn before; otherwise only what differs from the previous list.
    // Returns the device regions drawn (empty when nothing changed).
    std::vector<PixelRect> Render(cairo_surface_t* target, std::vector<DrawItem> items, bool full = false);
    // The next Render draws everything.
    void Invalidate();
    // Lets go of cached bitmaps and layouts that the last frames did not draw (for a window
    // about to sleep on a still picture).
    void Trim();
    std::size_t BitmapBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine::Desktop
