/*
 * Turns level packs, JSON objects that map a key to a record, into level objects and back. Both
 * reading routes meet in ReadRecord, which checks only the JSON types of the members: ReadPack
 * goes through FromJson, which adds the key and the upper-casing, while Parse takes the first
 * record as it stands. Grid size, field length and index range are not looked at here, so a record
 * that reads well can still break the content rules.
 */
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include "engine/Core/Log.h"
#include "game/GameplayStrategy/TextCase.h"

#include "game/GameplayStrategy/RecordJson.h"

namespace Quadrix {
namespace {

using RecordJson::Json;
using RecordJson::ReadInt32;

// A failure part way leaves the words read so far in out, which does no harm because ReadRecord
// then drops its whole record. Empty arrays pass: [[0,1],[]] gives one word of two cells and one
// word with none.
bool ReadWords(const Json& value, std::vector<std::vector<std::int32_t>>& out) {
    if (!value.is_array()) return false;
    out.clear();
    out.reserve(value.size());
    for (const auto& word : value) {
        if (!word.is_array()) return false;
        auto& cells = out.emplace_back();
        cells.reserve(word.size());
        for (const auto& cell : word) {
            std::int32_t index = 0;
            if (!ReadInt32(cell, index)) return false;
            cells.push_back(index);
        }
    }
    return true;
}

} // namespace

QuadrixLevelInfo::QuadrixLevelInfo(std::string key, std::string letters, std::int32_t size,
                                   std::vector<std::vector<std::int32_t>> words)
    : ALevelInfo(std::move(key)), Field(std::move(letters)), FieldSize(size), Words(std::move(words)) {}

void QuadrixLevelInfo::Normalize(const std::string& key) {
    ALevelInfo::Normalize(key);
    ToUpperUtf8InPlace(Field);
}

bool QuadrixLevelInfo::Parse(std::string_view s) {
    if (s.empty()) return false;
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value instead of a throw.
    const Json pack = Json::parse(s, nullptr, false);
    if (pack.is_discarded() || !pack.is_object() || pack.empty()) return false;
    const Json& first = pack.begin().value();
    auto record = ReadRecord(first);
    if (!record) return false;
    // The member name is not the key here: only a "Key" the record itself carries.
    if (const auto key = first.find("Key"); key != first.end() && key->is_string()) record->SetKey(*key);
    // Reached only after the whole record was read, so a failed Parse leaves this object
    // unchanged. Complexity keeps its old value even when the record has one.
    CopyValues(*record);
    return true;
}

void QuadrixLevelInfo::CopyValues(const ALevelInfo& info) {
    ALevelInfo::CopyValues(info);
    // The cast gives null for another kind of level info; then only the base class's values are
    // taken over.
    if (const auto* other = dynamic_cast<const QuadrixLevelInfo*>(&info)) {
        Field = other->Field;
        FieldSize = other->FieldSize;
        Words = other->Words;
    }
}

std::optional<QuadrixLevelInfo> QuadrixLevelInfo::ReadRecord(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    QuadrixLevelInfo info;
    const auto field = record.find("field");
    if (field == record.end() || !field->is_string()) return std::nullopt;
    info.Field = field->get<std::string>();
    // A missing or null optional member keeps its default (Easy, size 0, no words), while one of
    // the wrong type rejects the record.
    if (const auto it = record.find("complexity"); it != record.end() && !it->is_null()) {
        std::int32_t complexity = 0;
        if (!ReadInt32(*it, complexity)) return std::nullopt;
        info.Complexity = static_cast<LevelComplexity>(complexity);
    }
    if (const auto it = record.find("size"); it != record.end() && !it->is_null()) {
        if (!ReadInt32(*it, info.FieldSize)) return std::nullopt;
    }
    if (const auto it = record.find("words"); it != record.end() && !it->is_null()) {
        if (!ReadWords(*it, info.Words)) return std::nullopt;
    }
    return info;
}

std::optional<QuadrixLevelInfo> QuadrixLevelInfo::FromJson(const Json& record, const std::string& key) {
    auto info = ReadRecord(record);
    if (info) info->Normalize(key);
    return info;
}

std::optional<std::vector<QuadrixLevelInfo>> QuadrixLevelInfo::ReadPack(std::string_view text) {
    const Json pack = Json::parse(text, nullptr, false);
    if (pack.is_discarded() || !pack.is_object()) return std::nullopt;
    std::vector<QuadrixLevelInfo> records;
    records.reserve(pack.size());
    for (const auto& [key, value] : pack.items()) {
        auto record = FromJson(value, key);
        if (!record) {
            Engine::Log::Warning("level " + key + ": not a level record");
            return std::nullopt;
        }
        records.push_back(std::move(*record));
    }
    return records;
}

nlohmann::ordered_json QuadrixLevelInfo::ToJsonValue() const {
    // A braced list of pairs that each start with a string becomes a JSON object, and the ordered
    // type keeps the members in this order.
    return Json{{"complexity", static_cast<std::int32_t>(Complexity)},
                {"field", Field},
                {"size", FieldSize},
                {"words", Words}};
}

std::string QuadrixLevelInfo::WritePack(const std::vector<QuadrixLevelInfo>& records, int indent) {
    // Starting from an explicit object makes an empty list come out as {} and not null. Records
    // that share a key collapse into one member: the later value wins, at the place of the first.
    Json pack = Json::object();
    for (const auto& record : records)
        pack[record.Key()] = record.ToJsonValue();
    return pack.dump(indent);
}

} // namespace Quadrix
