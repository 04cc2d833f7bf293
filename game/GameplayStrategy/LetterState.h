#pragma once
#include <cstdint>
#include <string_view>

namespace Quadrix {

enum class LetterState : std::int32_t {
    Normal = 0,              // ordinary cell, not used up
    Finished = 1,            // ordinary cell of a found word or revealed by a hint
    FirstLetter = 2,         // first-letter cell with a word still to find
    FirstLetterSelected = 3, // the selected first-letter cell
    FirstLetterFinished = 4, // first-letter cell all of whose words are found
};

constexpr std::string_view ToString(LetterState state) {
    switch (state) {
    case LetterState::Normal:
        return "Normal";
    case LetterState::Finished:
        return "Finished";
    case LetterState::FirstLetter:
        return "FirstLetter";
    case LetterState::FirstLetterSelected:
        return "FirstLetterSelected";
    case LetterState::FirstLetterFinished:
        return "FirstLetterFinished";
    }
    return "Unknown";
}

} // namespace Quadrix
