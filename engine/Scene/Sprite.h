#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A picture for an Image: a PNG file the renderer loads, or pixels decoded in memory
// (straight RGBA, 8 bits a channel, rows top first).
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool HasPixels() const { return !rgba.empty(); }
    static std::shared_ptr<const Sprite> FromFile(std::string path);
    static std::shared_ptr<const Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
};

} // namespace Engine
