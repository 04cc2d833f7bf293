/*
 * Turns the JSON text of a level pack into entries in file order. Parse copies the text into a
 * padded buffer, lets simdjson build its document and reads each member through ReadRecord, which
 * fills the entry directly and returns a fault text when it can't. A faulty member becomes a blank
 * entry that keeps its key, and MergeRepeatedKeys then joins entries of the same key. The document
 * lives in a parser that the thread uses again, so keys, texts and numbers are copied into the
 * entries.
 */
#include "framework/DataManager/LevelPackReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>

namespace VxCore {
namespace {

using simdjson::dom::element;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Accepts whole numbers written as decimals too: 3.0 gives 3, while 3.5 is refused. On failure out
// keeps its old value.
bool ReadInt(element value, int& out) {
    int64_t whole = 0;
    if (value.get_int64().get(whole) != simdjson::SUCCESS) {
        double number = 0;
        // The 1e18 bound keeps the cast below within 64 bits, whose limit is about 9.2e18;
        // converting a larger double would be undefined. The narrower range of int is checked
        // afterwards.
        if (value.get_double().get(number) != simdjson::SUCCESS || std::trunc(number) != number ||
            std::abs(number) > 1e18)
            return false;
        whole = static_cast<int64_t>(number);
    }
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(whole);
    return true;
}

// May leave some of the lists in out when it fails; Parse clears them along with the rest of the
// record.
bool ReadWords(element value, std::vector<std::vector<int>>& out) {
    simdjson::dom::array words;
    if (value.get_array().get(words) != simdjson::SUCCESS) return false;
    out.reserve(words.size());
    for (element word : words) {
        simdjson::dom::array cells;
        if (word.get_array().get(cells) != simdjson::SUCCESS) return false;
        auto& indices = out.emplace_back();
        indices.reserve(cells.size());
        for (element cell : cells) {
            int index = 0;
            // Nearly every cell is a plain integer: read it here, without the call.
            if (cell.type() == simdjson::dom::element_type::INT64) {
                // Reading without an error check is allowed only because the type was tested just
                // above.
                const std::int64_t whole = cell.get_int64().value_unsafe();
                if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
                    return false;
                index = static_cast<int>(whole);
            } else if (!ReadInt(cell, index)) {
                return false;
            }
            indices.push_back(index);
        }
    }
    return true;
}

enum class Member { Complexity, Field, Size, Words, Other };

// By length first: the four names differ in length, so at most one comparison is made.
Member MemberOf(std::string_view name) {
    switch (name.size()) {
    case 10:
        return name == "complexity" ? Member::Complexity : Member::Other;
    // "field" and "words" share this length, so both are compared here.
    case 5:
        return name == "field" ? Member::Field : name == "words" ? Member::Words : Member::Other;
    case 4:
        return name == "size" ? Member::Size : Member::Other;
    default:
        return Member::Other;
    }
}

// Empty when the record reads; otherwise what is wrong with it.
std::string ReadRecord(element value, LevelPackEntry& entry) {
    simdjson::dom::object record;
    if (value.get_object().get(record) != simdjson::SUCCESS) return "not a level record";
    // Only "field" is required. A record without the other members reads well and keeps 0 or an
    // empty list for them.
    bool hasField = false;
    for (auto [name, member] : record) {
        switch (MemberOf(name)) {
        case Member::Complexity:
            // A null complexity is accepted and leaves the value alone, whereas a null size is a
            // fault.
            if (!member.is_null() && !ReadInt(member, entry.complexity))
                return "\"complexity\" is not an integer";
            break;
        case Member::Field: {
            std::string_view text;
            if (member.get_string().get(text) != simdjson::SUCCESS) return "\"field\" is not text";
            entry.field.assign(text);
            hasField = true;
            break;
        }
        case Member::Size:
            if (!ReadInt(member, entry.size)) return "\"size\" is not an integer";
            break;
        case Member::Words:
            // If the record repeats "words", the later list replaces the earlier one instead of
            // being added to it.
            entry.words.clear();
            if (!ReadWords(member, entry.words)) return "\"words\" is not a list of lists of cell indices";
            break;
        case Member::Other:
            break;
        }
    }
    return hasField ? std::string() : "no \"field\"";
}

// The text with the zeroed padding simdjson reads past its end, in a buffer kept between packs.
simdjson::padded_string_view Padded(std::string_view json) {
    // The returned view points into this buffer and holds only until the next call on the same
    // thread.
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t capacity = 0;
    const std::size_t needed = json.size() + simdjson::SIMDJSON_PADDING;
    if (needed > capacity) {
        // The old contents needn't be carried over, as the whole text is copied in on each call.
        buffer = std::make_unique<char[]>(needed);
        capacity = needed;
    }
    std::memcpy(buffer.get(), json.data(), json.size());
    std::memset(buffer.get() + json.size(), 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(buffer.get(), json.size(), capacity);
}

// Keys are unique in nearly every pack, so repeats are looked for once, on a sorted index,
// rather than through a map built for every pack.
void MergeRepeatedKeys(std::vector<LevelPackEntry>& entries) {
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    const auto byKey = [&entries](std::size_t a, std::size_t b) {
        // Equal keys are ordered by position, so that repeats stand next to each other in file
        // order and the last one wins.
        return entries[a].key != entries[b].key ? entries[a].key < entries[b].key : a < b;
    };
    std::sort(order.begin(), order.end(), byKey);
    std::vector<bool> dropped(entries.size(), false);
    bool any = false;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (entries[order[i]].key != entries[order[i - 1]].key) continue;
        // The first position takes the later value.
        const std::size_t first = order[i - 1];
        entries[first] = std::move(entries[order[i]]);
        dropped[order[i]] = true;
        // Lets a third repeat find the first position again, and keeps the moved-from key from
        // being compared. For keys A, B, A, A the order is 0, 2, 3, 1: entry 2 moves into 0, then
        // entry 3 does too, which leaves the last A followed by B.
        order[i] = first;
        any = true;
    }
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!dropped[i]) {
            // Closes the gaps without changing the order; the test avoids moving an entry onto
            // itself.
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    entries.resize(kept);
}

} // namespace

std::optional<std::vector<LevelPackEntry>> LevelPackReader::Parse(std::string_view json) {
    if (json.starts_with(ByteOrderMark)) json.remove_prefix(ByteOrderMark.size());
    // One parser per thread keeps its buffers between packs.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::object pack;
    // Broken JSON and a top level that isn't an object both give none. An empty object gives an
    // empty list instead, which LevelsRoutine passes on when it comes from the server.
    if (parser.parse(Padded(json)).get_object().get(pack) != simdjson::SUCCESS) return std::nullopt;

    std::vector<LevelPackEntry> entries;
    entries.reserve(pack.size());
    for (auto [key, value] : pack) {
        LevelPackEntry& entry = entries.emplace_back();
        entry.key.assign(key);
        entry.fault = ReadRecord(value, entry);
        // A record that fails part-way keeps none of its values.
        if (!entry.fault.empty()) {
            entry.complexity = 0;
            entry.field.clear();
            entry.size = 0;
            entry.words.clear();
        }
    }
    // Runs after the faults are settled, so a later faulty member replaces an earlier readable one
    // of the same key.
    MergeRepeatedKeys(entries);
    return entries;
}

} // namespace VxCore
