#pragma once
#include "framework/GameplayStrategy/ALevelInfo.h"
#include "framework/GameplayStrategy/LevelComplexity.h"
#include "game/GameplayStrategy/QuadrixGameType.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrix {

using VxCore::GameplayStrategy::Levels::LevelComplexity;

// One level: a square grid of letters and the words hidden in it as lists of cell indices.
class QuadrixLevelInfo : public VxCore::GameplayStrategy::Levels::ALevelInfo<QuadrixGameType> {
public:
    LevelComplexity Complexity = LevelComplexity::Easy;
    // Row by row, top row first; cell i is character i (UTF-8 text, counted by character).
    std::string Field;
    std::int32_t FieldSize = 0;
    // Cell indices of each word in reading order; element 0 is the first-letter cell.
    std::vector<std::vector<std::int32_t>> Words;

    QuadrixLevelInfo() = default;
    QuadrixLevelInfo(std::string key, std::string letters, std::int32_t size,
                     std::vector<std::vector<std::int32_t>> words);

    // Key = the pack member name; Field upper-cased character by character.
    void Normalize(const std::string& key) override;
    // Reads a pack and takes the first record's values as they stand: neither its member name
    // nor upper-casing (nothing in the game reads levels this way; packs go through ReadPack).
    bool Parse(std::string_view s) override;
    // Key, field, size and words; the complexity is not carried.
    void CopyValues(const ALevelInfo& info) override;

    // A record from its JSON value (the four members); none when a member has the wrong type
    // or "field" is missing. The result is normalised with the given key.
    static std::optional<QuadrixLevelInfo> FromJson(const nlohmann::ordered_json& record,
                                                    const std::string& key);
    // Every member of a pack object, in document order, each normalised with its member name.
    // None when the text is not a JSON object or one member is not a record.
    static std::optional<std::vector<QuadrixLevelInfo>> ReadPack(std::string_view text);

    nlohmann::ordered_json ToJsonValue() const;
    // A pack object of the given records keyed by their keys, in order.
    static std::string WritePack(const std::vector<QuadrixLevelInfo>& records, int indent = -1);

private:
    static std::optional<QuadrixLevelInfo> ReadRecord(const nlohmann::ordered_json& record);
};

} // namespace Quadrix
