#pragma once
#include "framework/DataManager/LevelPackEntry.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <optional>
#include <type_traits>

namespace Quadrix {

// A pack entry as the game's level record (key set, not yet normalised); none, with a warning
// naming the level and its fault, when the entry could not be read or breaks the content rules.
std::optional<QuadrixLevelInfo> FromPackEntry(VxCore::LevelPackEntry&& entry,
                                              std::type_identity<QuadrixLevelInfo>);

} // namespace Quadrix
