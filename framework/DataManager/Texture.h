#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace VxCore {

// A downloaded picture: the PNG bytes as they came (what the cache keeps), their size and
// the decoded pixels for drawing.
struct Texture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> PngBytes;
    std::shared_ptr<const Engine::Sprite> Sprite;

    // None unless the bytes start with the PNG signature and a well-formed header chunk of
    // a non-empty image, and decode.
    static std::shared_ptr<const Texture> FromPng(std::span<const std::uint8_t> bytes);
};

} // namespace VxCore
