#pragma once
#include "engine/Scene/Sprite.h"

#include <memory>
#include <string>
#include <unordered_map>

typedef struct _cairo_surface cairo_surface_t;

namespace Engine::Desktop {

// Decoded sprite images: PNG files by path (relative paths resolve against the given
// folder, else the engine's assets folder) and in-memory pixels by sprite. A file that cannot be read is
// logged once and reads as none from then on.
class ImageCache {
public:
    explicit ImageCache(std::string assetsDir = {});
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void SetAssetsDir(std::string dir) { _assetsDir = std::move(dir); }
    // The decoded image, or null when it is missing or broken.
    cairo_surface_t* Get(const std::shared_ptr<const Sprite>& sprite);

private:
    struct Decoded {
        std::weak_ptr<const Sprite> owner; // pixel sprites only
        cairo_surface_t* surface = nullptr;
    };
    cairo_surface_t* FromFile(const std::string& path);
    std::string Resolve(const std::string& path) const;

    std::string _assetsDir;
    std::unordered_map<std::string, cairo_surface_t*> _files;
    std::unordered_map<const Sprite*, Decoded> _pixels;
};

} // namespace Engine::Desktop
