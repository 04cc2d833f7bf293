#pragma once
#include "framework/GameplayStrategy/LevelInfoResultState.h"

#include <optional>
#include <utility>

namespace VxCore::GameplayStrategy::Levels {

// Answer of a level lookup; only a Succeed result carries the record.
template <typename GT, typename LI> struct LevelInfoResult {
    LevelInfoResultState State = LevelInfoResultState::NotFound;
    std::optional<LI> LevelInfo;

    static LevelInfoResult Succeed(LI info) { return {LevelInfoResultState::Succeed, std::move(info)}; }
    static LevelInfoResult EndOfLevels() { return {LevelInfoResultState::EndOfLevels, std::nullopt}; }
    static LevelInfoResult NotFound() { return {LevelInfoResultState::NotFound, std::nullopt}; }
};

} // namespace VxCore::GameplayStrategy::Levels
