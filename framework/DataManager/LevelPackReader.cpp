#include "framework/DataManager/LevelPackReader.h"

#include <simdjson.h>

#include <limits>
#include <unordered_map>

namespace VxCore {
namespace {

bool ReadInt(simdjson::dom::element value, int& out) {
    int64_t v = 0;
    if (value.get_int64().get(v) != simdjson::SUCCESS) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadWords(simdjson::dom::element value, std::vector<std::vector<int>>& out) {
    simdjson::dom::array words;
    if (value.get_array().get(words) != simdjson::SUCCESS) return false;
    out.reserve(words.size());
    for (simdjson::dom::element word : words) {
        simdjson::dom::array cells;
        if (word.get_array().get(cells) != simdjson::SUCCESS) return false;
        auto& indices = out.emplace_back();
        indices.reserve(cells.size());
        for (simdjson::dom::element cell : cells) {
            int index = 0;
            if (!ReadInt(cell, index)) return false;
            indices.push_back(index);
        }
    }
    return true;
}

bool ReadRecord(simdjson::dom::object record, LevelPackEntry& entry) {
    bool hasField = false;
    for (auto [name, value] : record) {
        if (name == "complexity") {
            if (!value.is_null() && !ReadInt(value, entry.complexity)) return false;
        } else if (name == "field") {
            std::string_view text;
            if (value.get_string().get(text) != simdjson::SUCCESS) return false;
            entry.field.assign(text);
            hasField = true;
        } else if (name == "size") {
            if (!ReadInt(value, entry.size)) return false;
        } else if (name == "words") {
            entry.words.clear();
            if (!ReadWords(value, entry.words)) return false;
        }
    }
    return hasField;
}

} // namespace

std::optional<std::vector<LevelPackEntry>> LevelPackReader::Parse(std::string_view json) {
    // One parser per thread keeps its buffers between packs.
    thread_local simdjson::dom::parser parser;
    const simdjson::padded_string text(json);
    simdjson::dom::object pack;
    if (parser.parse(text).get_object().get(pack) != simdjson::SUCCESS) return std::nullopt;

    std::vector<LevelPackEntry> entries;
    entries.reserve(pack.size());
    std::unordered_map<std::string_view, std::size_t> positions;
    for (auto [key, value] : pack) {
        simdjson::dom::object record;
        if (value.get_object().get(record) != simdjson::SUCCESS) return std::nullopt;
        LevelPackEntry entry;
        entry.key.assign(key);
        if (!ReadRecord(record, entry)) return std::nullopt;
        const auto [at, fresh] = positions.emplace(key, entries.size());
        if (fresh)
            entries.push_back(std::move(entry));
        else
            entries[at->second] = std::move(entry);
    }
    return entries;
}

} // namespace VxCore
