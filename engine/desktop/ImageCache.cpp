/*
 * Turns sprites into cairo surfaces and keeps them for the life of the cache. Get sends a sprite
 * without pixels to FromFile, which looks it up by path, and decodes the others through FromRgba,
 * looked up by sprite address. Failed loads are stored too, as null, so a broken image is not
 * decoded again on the next frame. Callers borrow the surface they get; the cache destroys it.
 */
#include "engine/desktop/ImageCache.h"

#include "engine/Core/Log.h"
#include "engine/Io/Files.h"

#include <cairo.h>

#include <cstring>

namespace Engine::Desktop {
namespace {

// Straight RGBA bytes to cairo's premultiplied native-endian ARGB.
cairo_surface_t* FromRgba(const Sprite& sprite) {
    // The product is widened to size_t before multiplying, so large sizes do not overflow int.
    // Surplus bytes are accepted; the loop below leaves them unread.
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < static_cast<std::size_t>(sprite.width) * sprite.height * 4) {
        Log::Error("sprite pixels do not match its size " + std::to_string(sprite.width) + "x" +
                   std::to_string(sprite.height));
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < sprite.height; ++y) {
        // Cairo chooses the stride, which may exceed width * 4, so rows are found through it while
        // the source rows are tightly packed.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* src = sprite.rgba.data() + static_cast<std::size_t>(y) * sprite.width * 4;
        for (int x = 0; x < sprite.width; ++x, src += 4) {
            const std::uint32_t a = src[3];
            // Adding 127 rounds to nearest: c = 200 with a = 128 gives 25727 / 255 = 100. A full
            // channel of 255 gives exactly a, so no channel exceeds its alpha, as premultiplied
            // pixels require.
            const auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pm(src[0]) << 16) | (pm(src[1]) << 8) | pm(src[2]);
        }
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

ImageCache::ImageCache(std::string assetsDir) : _assetsDir(std::move(assetsDir)) {}

ImageCache::~ImageCache() {
    for (auto& [path, surface] : _files)
        if (surface) cairo_surface_destroy(surface);
    for (auto& [key, decoded] : _pixels)
        if (decoded.surface) cairo_surface_destroy(decoded.surface);
}

std::string ImageCache::Resolve(const std::string& path) const {
    // With no base folder either, a relative path stays as it is and is opened from the working
    // directory.
    if (path.empty() || path.front() == '/') return path;
    const Files::Path base = _assetsDir.empty() ? Files::AssetsDir() : Files::Path(_assetsDir);
    return base.empty() ? path : (base / path).string();
}

cairo_surface_t* ImageCache::Get(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return nullptr;
    if (!sprite->HasPixels()) return FromFile(sprite->path);
    auto it = _pixels.find(sprite.get());
    // A new sprite may reuse the address of one that has gone.
    if (it != _pixels.end() && it->second.owner.lock() != sprite) {
        if (it->second.surface) cairo_surface_destroy(it->second.surface);
        _pixels.erase(it);
        it = _pixels.end();
    }
    // The entry holds the sprite weakly, so caching a picture does not keep its source pixels
    // alive.
    if (it == _pixels.end()) it = _pixels.emplace(sprite.get(), Decoded{sprite, FromRgba(*sprite)}).first;
    return it->second.surface;
}

cairo_surface_t* ImageCache::FromFile(const std::string& path) {
    if (auto it = _files.find(path); it != _files.end()) return it->second;
    const std::string file = Resolve(path);
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns an error surface, not null, so the status decides; that surface
    // still goes through destroy.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("image \"" + file +
                   "\" could not be loaded: " + cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    _files.emplace(path, surface);
    return surface;
}

} // namespace Engine::Desktop
