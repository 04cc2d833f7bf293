/*
 * Holds the colour table and looks entries up by index.
 */
#include "game/GameplayStrategy/FirstLetterStyles.h"

#include <array>

namespace Quadrix {

const FirstLetterStyle& FirstLetterStyles::GetStyle(std::size_t index) {
    // Built once, on the first call, so returned references stay valid between calls.
    static const std::array<FirstLetterStyle, Count> styles{{
        {"#FF9500", "#FFF3E4"}, {"#AF52DE", "#F8EBFF"}, {"#5856D6", "#F1F1FF"}, {"#5AC8FA", "#E3F6FF"},
        {"#2DCD55", "#E2FFEA"}, {"#EB375A", "#FFEDF0"}, {"#DF6400", "#FFF0E5"}, {"#83C435", "#EFFFDB"},
        {"#FFCC00", "#FFFAE5"}, {"#E52B21", "#FFEFEE"}, {"#0073A6", "#E8F8FF"}, {"#00BCAC", "#E6FFFD"},
        {"#FF7761", "#FFF0EE"}, {"#A53E53", "#FFEEF2"}, {"#A72CAE", "#FEEEFF"}, {"#3A8C31", "#E8FFE5"},
        {"#B14D06", "#FFF1E7"}, {"#4094B7", "#E6F8FF"}, {"#E760C1", "#FFEBF9"}, {"#636F81", "#F1F3F7"},
    }};
    // Index 19 and index 25 both give the last entry, so later letters share its colours.
    return styles[index < Count ? index : Count - 1];
}

} // namespace Quadrix
