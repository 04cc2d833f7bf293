#pragma once
#include "framework/DataManager/LevelPackEntry.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <optional>
#include <type_traits>

namespace Quadrix {

// A pack entry as the game's level record (key set, not yet normalised); none,
// logged, when the record breaks the content rules, so the pack counts as unreadable.
std::optional<QuadrixLevelInfo> FromPackEntry(VxCore::LevelPackEntry&& entry,
                                              std::type_identity<QuadrixLevelInfo>);

} // namespace Quadrix
