/*
 * Makes shared, read-only sprites holding either a path or raw pixels; FromFile only records the
 * path and opens nothing itself.
 */
#include "engine/Scene/Sprite.h"

namespace Engine {

std::shared_ptr<const Sprite> Sprite::FromFile(std::string path) {
    auto s = std::make_shared<Sprite>();
    s->path = std::move(path);
    return s;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    auto s = std::make_shared<Sprite>();
    s->width = width;
    s->height = height;
    s->rgba = std::move(rgba);
    return s;
}

} // namespace Engine
