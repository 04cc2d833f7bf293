/*
 * Turns the gift configuration text into a list of stages in array order. A fault in the text, the
 * root or the stages member fails the whole parse through error, while a bad stage is skipped and
 * the others are kept.
 */
#include "framework/Gifts/GiftConfig.h"

#include "engine/Io/Json.h"

namespace VxCore::Gifts {
namespace {
using Engine::Json::Ordered;

// A missing member reads as 0; any other non-integer spoils the stage.
bool ReadMember(const Ordered& stage, const char* name, int& out) {
    // Leaves out untouched, so the 0 is the field's initial value in GiftStage.
    if (!stage.contains(name)) return true;
    const auto value = Engine::Json::GetInt(stage, name);
    if (value) out = *value;
    return value.has_value();
}

std::optional<GiftStage> ReadStage(const Ordered& item, std::string& error) {
    const std::string text = Engine::Json::Write(item);
    GiftStage stage;
    if (!item.is_object() || !ReadMember(item, "l", stage.LevelsCount) ||
        !ReadMember(item, "p", stage.LevelsPeriod) || !ReadMember(item, "t", stage.AwardType) ||
        !ReadMember(item, "c", stage.AwardCount)) {
        error = "not an object of integers: " + text;
        return std::nullopt;
    }
    // A negative period passes: GiftManager treats any period of 0 or less as a one-off milestone.
    if (stage.LevelsCount < 0 || stage.AwardCount < 0) {
        error = "a negative milestone or award count: " + text;
        return std::nullopt;
    }
    return stage;
}
} // namespace

std::optional<GiftConfig> GiftConfig::Parse(std::string_view json, std::string& error,
                                            std::vector<std::string>* refused) {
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
    // A valid configuration without stages, which still replaces the previous one in GiftManager.
    if (!root.contains("stages")) return config;
    const Ordered* stages = Engine::Json::GetArray(root, "stages");
    if (!stages) {
        error = "\"stages\" is not an array";
        return std::nullopt;
    }
    // Refusals name the array position: if stage 1 of three is refused, the message says 1 and the
    // third stage becomes Stages[1].
    for (std::size_t i = 0; i < stages->size(); ++i) {
        std::string fault;
        if (auto stage = ReadStage((*stages)[i], fault))
            config.Stages.push_back(*stage);
        else if (refused)
            refused->push_back("stage " + std::to_string(i) + " refused, " + fault);
    }
    return config;
}

} // namespace VxCore::Gifts
