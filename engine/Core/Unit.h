#pragma once

namespace Engine {

// The value of something that has no value (a Task<void> result, an Rx tick).
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

} // namespace Engine
