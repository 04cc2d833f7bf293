#pragma once
#include "engine/Core/Math.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Engine::Desktop {

// A cairo image surface in memory (no display needed): the screenshot target, and
// what tests read pixels back from.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    cairo_surface_t* Get() const { return _surface; }
    int Width() const;
    int Height() const;
    // The colour at a pixel, un-premultiplied; clear outside the surface.
    Color Pixel(int x, int y) const;
    // False, with the reason logged, when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    cairo_surface_t* _surface;
};

} // namespace Engine::Desktop
