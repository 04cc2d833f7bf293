#pragma once
#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

struct Sprite;

// Decodes PNG bytes into a sprite of straight RGBA pixels; none when the bytes are not a
// PNG picture that decodes.
std::shared_ptr<const Sprite> DecodePng(std::span<const std::uint8_t> bytes);

} // namespace Engine
