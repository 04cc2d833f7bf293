#pragma once
#include "framework/DataManager/LevelPackEntry.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <optional>

namespace Quadrix {

// The game's reader of pack entries (framework's LevelRecordReader), named by the levels
// manager and the content cache's callers.
struct QuadrixPackRecords {
    // A pack entry as the game's level record (key set, not yet normalised); none, with a warning
    // naming the level and its fault, when the entry could not be read or breaks the content rules.
    static std::optional<QuadrixLevelInfo> FromPackEntry(VxCore::LevelPackEntry&& entry);
};

} // namespace Quadrix
