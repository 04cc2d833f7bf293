#include "framework/Gifts/GiftConfig.h"

#include "engine/Io/Json.h"

namespace VxCore::Gifts {
namespace {
using Engine::Json::Ordered;

// A missing member reads as 0; any other non-integer spoils the stage.
bool ReadMember(const Ordered& stage, const char* name, int& out) {
    if (!stage.contains(name)) return true;
    const auto value = Engine::Json::GetInt(stage, name);
    if (value) out = *value;
    return value.has_value();
}

std::optional<GiftStage> ReadStage(const Ordered& item, std::string& error) {
    GiftStage stage;
    if (!item.is_object() || !ReadMember(item, "l", stage.LevelsCount) ||
        !ReadMember(item, "p", stage.LevelsPeriod) || !ReadMember(item, "t", stage.AwardType) ||
        !ReadMember(item, "c", stage.AwardCount)) {
        error = "a stage is not an object of integers: " + Engine::Json::Write(item);
        return std::nullopt;
    }
    if (stage.LevelsCount < 0 || stage.AwardCount < 0) {
        error = "a stage has a negative milestone or award count: " + Engine::Json::Write(item);
        return std::nullopt;
    }
    return stage;
}
} // namespace

std::optional<GiftConfig> GiftConfig::Parse(std::string_view json, std::string& error) {
    const auto parsed = Engine::Json::Parse(json);
    if (!parsed) {
        error = parsed.Error().message;
        return std::nullopt;
    }
    const Ordered& root = parsed.Value();
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    GiftConfig config;
    if (!root.contains("stages")) return config;
    const Ordered* stages = Engine::Json::GetArray(root, "stages");
    if (!stages) {
        error = "\"stages\" is not an array";
        return std::nullopt;
    }
    for (const auto& item : *stages) {
        auto stage = ReadStage(item, error);
        if (!stage) return std::nullopt;
        config.Stages.push_back(*stage);
    }
    return config;
}

} // namespace VxCore::Gifts
