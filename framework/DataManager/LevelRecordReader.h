#pragma once
#include "framework/DataManager/LevelPackEntry.h"

#include <concepts>
#include <optional>

namespace VxCore {

// How a game turns a pack entry into its level record LI: R::FromPackEntry gives none for an
// entry that can't be read or fails validation (that entry then has no record; the rest of the
// pack is used). The game names its reader as a template argument of ADataManager::GetLevels and
// ALevelsManager, so framework calls nothing that only the game defines.
template <typename R, typename LI>
concept LevelRecordReader = requires(LevelPackEntry&& entry) {
    { R::FromPackEntry(std::move(entry)) } -> std::same_as<std::optional<LI>>;
};

} // namespace VxCore
