/*
 * Decodes PNG bytes held in memory through cairo and converts the pixels to the layout sprites
 * use. cairo pulls its input through a callback that advances a cursor over the caller's bytes;
 * each pixel of the resulting surface is then unpacked, divided by its alpha and stored as four
 * bytes.
 */
#include "engine/Io/Png.h"

#include "engine/Scene/Sprite.h"

#include <cairo.h>

#include <cstring>

namespace Engine {
namespace {

// Borrows the caller's bytes for one decode; at never passes the end, so the subtraction in Read
// cannot wrap.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto& reader = *static_cast<Reader*>(closure);
    // cairo expects the full length or an error, so a truncated file fails here rather than
    // yielding a partial read.
    if (reader.bytes.size() - reader.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader.bytes.data() + reader.at, length);
    reader.at += length;
    return CAIRO_STATUS_SUCCESS;
}

// cairo keeps pixels premultiplied in native-endian ARGB words; sprites hold straight RGBA.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. Alpha 0 carries no colour and would divide by zero.
    return alpha == 0 ? 0 : static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

} // namespace

std::shared_ptr<const Sprite> DecodePng(std::span<const std::uint8_t> bytes) {
    Reader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(Read, &reader);
    std::shared_ptr<const Sprite> sprite;
    // cairo reports failure through a surface in an error state, not a null pointer, so the status
    // decides and the surface is destroyed on both paths.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Drawing still pending must be finished before the pixel memory is read directly.
        cairo_surface_flush(surface);
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        // Bytes from one row to the next, as cairo lays them out; rows are addressed by it, not by
        // width.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = row[x];
                const std::uint32_t a = pixel >> 24;
                auto* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                out[0] = Unpremultiply((pixel >> 16) & 0xFF, a);
                out[1] = Unpremultiply((pixel >> 8) & 0xFF, a);
                out[2] = Unpremultiply(pixel & 0xFF, a);
                out[3] = static_cast<std::uint8_t>(a);
            }
        }
        sprite = Sprite::FromPixels(width, height, std::move(rgba));
    }
    cairo_surface_destroy(surface);
    return sprite;
}

} // namespace Engine
