#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace VxCore {

// A downloaded picture: the PNG bytes as they came and the size from their
// header. The renderer decodes the bytes when it draws them.
struct Texture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> PngBytes;

    // None unless the bytes start with the PNG signature and a well-formed
    // header chunk of a non-empty image.
    static std::shared_ptr<const Texture> FromPng(std::span<const std::uint8_t> bytes);
};

} // namespace VxCore
