/*
 * Owns one in-memory ARGB surface from construction to destruction, and reads its pixels back or
 * saves it as PNG.
 */
#include "engine/desktop/OffscreenSurface.h"

#include "engine/Core/Log.h"

#include <algorithm>
#include <cairo.h>
#include <cstdint>

namespace Engine::Desktop {

// Negative sizes become 0, which gives an empty surface where Pixel answers clear for any
// position.
OffscreenSurface::OffscreenSurface(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 0), std::max(height, 0))) {}

OffscreenSurface::~OffscreenSurface() { cairo_surface_destroy(_surface); }

int OffscreenSurface::Width() const { return cairo_image_surface_get_width(_surface); }
int OffscreenSurface::Height() const { return cairo_image_surface_get_height(_surface); }

Color OffscreenSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    // Pending drawing must reach memory before the bytes are read directly.
    cairo_surface_flush(_surface);
    const unsigned char* row = cairo_image_surface_get_data(_surface) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(_surface);
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    const float a = ((v >> 24) & 0xFF) / 255.f;
    // Nothing can be recovered from zero alpha, and the division below would be by zero.
    if (a == 0) return Color::Clear();
    // Dividing by alpha undoes the premultiplying: stored red 64 under alpha 128 reads as 0.5.
    return {((v >> 16) & 0xFF) / 255.f / a, ((v >> 8) & 0xFF) / 255.f / a, (v & 0xFF) / 255.f / a, a};
}

bool OffscreenSurface::WritePng(const std::string& path) const {
    const cairo_status_t status = cairo_surface_write_to_png(_surface, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    Log::Error("image \"" + path + "\" could not be written: " + cairo_status_to_string(status));
    return false;
}

} // namespace Engine::Desktop
