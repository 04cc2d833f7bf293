/*
 * Builds a word record from upper-cased text and a moved-in cell list, both const and so fixed
 * from then on.
 */
#include "game/GameplayStrategy/QuadrixGameplayProgressWordData.h"

#include "game/GameplayStrategy/TextCase.h"

namespace Quadrix {

QuadrixGameplayProgressWordData::QuadrixGameplayProgressWordData(std::string_view word,
                                                                 std::vector<std::int32_t> indices)
    : Word(ToUpperUtf8(word)), Indices(std::move(indices)) {}

} // namespace Quadrix
