#include "engine/Core/Uuid.h"

#include <cstdint>
#include <random>

namespace Engine {

std::string NewUuid() {
    // Seeded once: a random_device read per id would cost more than the rest of an analytics event.
    static std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    static constexpr char Hex[] = "0123456789abcdef";
    std::uint64_t bits[2] = {random(), random()};
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int value = static_cast<int>((bits[i / 16] >> ((i % 16) * 4)) & 15);
        if (i == 12) value = 4;               // version 4
        if (i == 16) value = 8 | (value & 3); // RFC 4122 variant
        text += Hex[value];
    }
    return text;
}

} // namespace Engine
