#include "engine/desktop/ImageCache.h"

#include "engine/Core/Log.h"

#include <cairo.h>

namespace Engine::Desktop {

ImageCache::ImageCache(std::string assetsDir) : _assetsDir(std::move(assetsDir)) {}

ImageCache::~ImageCache() {
    for (auto& [path, surface] : _images)
        if (surface) cairo_surface_destroy(surface);
}

std::string ImageCache::Resolve(const std::string& path) const {
    if (path.empty() || path.front() == '/' || _assetsDir.empty()) return path;
    return _assetsDir + "/" + path;
}

cairo_surface_t* ImageCache::Get(const std::string& path) {
    if (auto it = _images.find(path); it != _images.end()) return it->second;
    const std::string file = Resolve(path);
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("image \"" + file + "\" could not be loaded: " + cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    _images.emplace(path, surface);
    return surface;
}

} // namespace Engine::Desktop
