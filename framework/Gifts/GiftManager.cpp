#include "framework/Gifts/GiftManager.h"

#include "engine/Core/Log.h"
#include "framework/AppData/AppData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

namespace VxCore::Gifts {
namespace {
// A player with this many hints gets hidden bars and no gifts.
constexpr int HiddenFromHints = 30;

// Milestones of every stage around totalLevels: all one-off milestones, and for a repeating stage
// the one just at or below totalLevels (the start of the next bar) up to the first one above it.
// Returns false when two stages share a milestone; the first stage in list order keeps it.
bool CollectMilestones(const GiftConfig& config, std::int64_t totalLevels,
                       std::map<std::int64_t, const GiftStage*>& milestones) {
    bool unique = true;
    auto add = [&](std::int64_t milestone, const GiftStage& stage) {
        if (milestone <= INT_MAX) unique = milestones.emplace(milestone, &stage).second && unique;
    };
    for (const auto& stage : config.Stages) {
        const std::int64_t first = stage.LevelsCount;
        const std::int64_t period = stage.LevelsPeriod;
        if (period <= 0) {
            add(first, stage);
            continue;
        }
        std::int64_t milestone =
            first + std::max<std::int64_t>((totalLevels - first) / period - 1, 0) * period;
        for (; milestone <= totalLevels; milestone += period)
            add(milestone, stage);
        add(milestone, stage);
    }
    return unique;
}
} // namespace

void GiftManager::SetConfig(const std::string& json) {
    if (json.empty()) return;
    std::string error;
    std::vector<std::string> refused;
    _giftConfig = GiftConfig::Parse(json, error, &refused);
    _duplicateMilestoneReported = false;
    if (!_giftConfig)
        Engine::Log::Error("Gift config is not valid, gifts are off until a valid one arrives: " + error);
    // One bad stage costs that stage only; the others keep the gifts coming.
    for (const auto& reason : refused)
        Engine::Log::Warning("Gift config: " + reason);
}

GiftStageData GiftManager::InitializeNextGiftStageData() {
    const int total = AppData::TotalLevelIndex();
    std::map<std::int64_t, const GiftStage*> milestones;
    const bool unique = _giftConfig ? CollectMilestones(*_giftConfig, total, milestones) : true;
    if (!unique && !_duplicateMilestoneReported) {
        _duplicateMilestoneReported = true;
        Engine::Log::Warning(
            "Gift config has stages with the same milestone; the first stage listed is used");
    }
    GiftStageData next;
    const auto due = milestones.upper_bound(total);
    if (due != milestones.end()) {
        const GiftStage& stage = *due->second;
        const auto hints = AppData::Hints();
        next = {due == milestones.begin() ? 0 : static_cast<int>(std::prev(due)->first),
                static_cast<int>(due->first), stage.AwardType, stage.AwardCount,
                hints && *hints >= HiddenFromHints};
    }
    AppData::SetGiftStageData(next);
    _giftStageData = next;
    return next;
}

bool GiftManager::LoadStage() {
    if (HasStage()) return true;
    _giftStageData = AppData::GiftStageData();
    if (_giftStageData->IsEmpty()) InitializeNextGiftStageData();
    return HasStage();
}

std::pair<int, int> GiftManager::GetGiftProgress() {
    if (!IsActive() || !LoadStage()) return {0, 0};
    const int total = AppData::TotalLevelIndex();
    // A milestone passed without its award (the game ended before the win window's gift step):
    // the gift is granted now instead of the bar sticking beyond its end.
    if (!_giftStageData->Hidden && total > _giftStageData->FinishLevel) {
        Engine::Log::Info("Gift of the passed milestone " + std::to_string(_giftStageData->FinishLevel) +
                          " granted late");
        CollectAward();
    }
    // A hidden stage's gift is never granted; the bar returns once the player has passed it.
    if (_giftStageData->Hidden && total > _giftStageData->FinishLevel) InitializeNextGiftStageData();
    if (!HasStage() || _giftStageData->Hidden) return {0, 0};
    return {total - _giftStageData->StartLevel, _giftStageData->FinishLevel - _giftStageData->StartLevel};
}

std::pair<int, int> GiftManager::GetAward() const {
    if (!IsActive() || !HasStage()) return {0, 0};
    return {_giftStageData->AwardType, _giftStageData->AwardCount};
}

void GiftManager::CollectAward() {
    if (!IsActive() || !HasStage()) return;
    if (const auto hints = AppData::Hints()) AppData::SetHints(*hints + _giftStageData->AwardCount);
    InitializeNextGiftStageData();
}

bool GiftManager::CollectDueAward() {
    if (!IsActive() || !LoadStage() || _giftStageData->Hidden) return false;
    if (AppData::TotalLevelIndex() < _giftStageData->FinishLevel) return false;
    CollectAward();
    return true;
}

std::shared_ptr<const Engine::Sprite> GiftManager::GetAwardIconByType(int) const { return _hintSprite; }

} // namespace VxCore::Gifts
