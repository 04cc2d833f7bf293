#pragma once
#include "engine/Io/Prefs.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The rows of the prefs table still legible in the raw bytes of a damaged store file, page by
// page (b-tree pages above them may be gone); deleted rows on free pages are left out. A key may
// appear more than once when an older copy survived; callers keep the first they trust.
std::vector<std::pair<std::string, Prefs::Value>> SalvagePrefsRows(std::span<const std::uint8_t> file);

} // namespace Engine
