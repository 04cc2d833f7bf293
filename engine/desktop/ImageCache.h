#pragma once
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _cairo_surface cairo_surface_t;

namespace Engine::Desktop {

// Decoded PNG images by path. Relative paths resolve against the assets folder.
// A file that cannot be read is logged once and reads as none from then on.
class ImageCache {
public:
    explicit ImageCache(std::string assetsDir = {});
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void SetAssetsDir(std::string dir) { _assetsDir = std::move(dir); }
    // The decoded image, or null when it is missing or broken.
    cairo_surface_t* Get(const std::string& path);

private:
    std::string Resolve(const std::string& path) const;

    std::string _assetsDir;
    std::unordered_map<std::string, cairo_surface_t*> _images;
};

} // namespace Engine::Desktop
