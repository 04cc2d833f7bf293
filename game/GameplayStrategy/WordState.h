/*
 * Gives the states of a word fixed integer values and a text name; a number cast from outside them
 * reads "Unknown".
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Quadrix {

enum class WordState : std::int32_t { Normal = 0, Selected = 1, Finished = 2 };

constexpr std::string_view ToString(WordState state) {
    switch (state) {
    case WordState::Normal:
        return "Normal";
    case WordState::Selected:
        return "Selected";
    case WordState::Finished:
        return "Finished";
    }
    return "Unknown";
}

} // namespace Quadrix
