/*
 * Turns a pack entry into a level record in three gates: reader fault, move into the record, rule
 * check. Either failure logs a warning and yields none.
 */
#include "game/Data/QuadrixPackRecords.h"

#include "engine/Core/Log.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"

namespace Quadrix {

std::optional<QuadrixLevelInfo> QuadrixPackRecords::FromPackEntry(VxCore::LevelPackEntry&& entry) {
    if (!entry.fault.empty()) {
        Engine::Log::Warning("level " + entry.key + ": " + entry.fault);
        return std::nullopt;
    }
    const auto complexity = entry.complexity;
    QuadrixLevelInfo info(std::move(entry.key), std::move(entry.field), entry.size, std::move(entry.words));
    // Set before ValidateLevelInfo runs, so the check sees the complete record.
    info.Complexity = static_cast<LevelComplexity>(complexity);
    if (const auto fault = ValidateLevelInfo(info)) {
        Engine::Log::Warning(fault->Message);
        return std::nullopt;
    }
    return info;
}

} // namespace Quadrix
