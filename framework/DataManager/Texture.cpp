/*
 * Turns PNG bytes into a shared texture. The signature and header chunk are checked by hand and
 * give the size, then the whole buffer goes to the engine's decoder; a failure at either stage
 * gives null.
 */
#include "framework/DataManager/Texture.h"

#include "engine/Io/Png.h"

#include <algorithm>
#include <array>

namespace VxCore {
namespace {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height, depth, colour type, ... , CRC.
constexpr std::size_t HeaderEnd = 8 + 4 + 4 + 13 + 4;

// The caller must make sure that at + 3 is inside the span. Bytes 00 00 01 2C give 300.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

} // namespace

std::shared_ptr<const Texture> Texture::FromPng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderEnd || !std::equal(Signature.begin(), Signature.end(), bytes.begin()))
        return nullptr;
    // Offset 8 holds the chunk length, 12 its type, 16 the width and 20 the height; the HeaderEnd
    // check (33 bytes) keeps these reads in bounds.
    const bool ihdr = ReadBigEndian(bytes, 8) == 13 && bytes[12] == 'I' && bytes[13] == 'H' &&
                      bytes[14] == 'D' && bytes[15] == 'R';
    if (!ihdr) return nullptr;
    const std::uint32_t width = ReadBigEndian(bytes, 16);
    const std::uint32_t height = ReadBigEndian(bytes, 20);
    // PNG limits each side to 2^31 - 1; anything near that is not a picture we show.
    constexpr std::uint32_t MaxSide = 1u << 16;
    // A side of 65536 passes and 65537 doesn't, so the casts to int below lose nothing.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) return nullptr;
    auto sprite = Engine::DecodePng(bytes);
    if (!sprite) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->Sprite = std::move(sprite);
    texture->Width = static_cast<int>(width);
    texture->Height = static_cast<int>(height);
    texture->PngBytes.assign(bytes.begin(), bytes.end());
    return texture;
}

} // namespace VxCore
