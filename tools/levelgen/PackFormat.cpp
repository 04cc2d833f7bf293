/*
 * Turns levels into pack text, proves that the text reads back as the same levels, and builds the
 * paths and keys packs are stored under. Write and Verify belong together: Verify takes the text
 * and the very levels it was written from, and compares them position by position, so the order of
 * the levels matters. The functions keep no state and touch no files.
 */
#include "tools/levelgen/PackFormat.h"

#include "framework/DataManager/LevelPackReader.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"
#include "game/GameplayStrategy/TextCase.h"
#include "tools/levelgen/LevelCheck.h"

#include <cstdio>

namespace LevelGen {
namespace {

// Changes ASCII letters only; bytes of multi-byte UTF-8 characters pass through as they are.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The field goes in unescaped, so it must hold no quote, backslash or control character. Words
// become nested arrays of cell numbers, such as [[0,1,2],[0,16,32]].
std::string RecordJson(const GeneratedLevel& level) {
    std::string s = "{\"complexity\":" + std::to_string(level.complexity) + ",\"field\":\"" + level.field +
                    "\",\"size\":" + std::to_string(level.size) + ",\"words\":[";
    for (std::size_t w = 0; w < level.words.size(); ++w) {
        s += w ? ",[" : "[";
        for (std::size_t k = 0; k < level.words[w].size(); ++k)
            s += (k ? "," : "") + std::to_string(level.words[w][k]);
        s += "]";
    }
    return s + "]}";
}

} // namespace

std::string PackFormat::Write(std::span<const GeneratedLevel> levels) {
    std::string s = "{";
    // The comma goes before each record but the first, so none trails the last one, which JSON
    // forbids.
    for (std::size_t i = 0; i < levels.size(); ++i)
        s += (i ? ",\n\"" : "\n\"") + levels[i].key + "\":" + RecordJson(levels[i]);
    return s + "\n}\n";
}

std::optional<std::string> PackFormat::Verify(std::string_view text, std::span<const GeneratedLevel> levels) {
    // Two readers parse the same text, and both must accept it and agree with the levels.
    const auto records = Quadrix::QuadrixLevelInfo::ReadPack(text);
    const auto entries = VxCore::LevelPackReader::Parse(text);
    if (!records || !entries) return std::string("the pack does not read back as a level pack");
    // Equal counts are settled first, because the loop below uses one index for all three lists.
    if (records->size() != levels.size() || entries->size() != levels.size())
        return "the pack reads back with " + std::to_string(records->size()) + " levels, expected " +
               std::to_string(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        const auto& record = (*records)[i];
        const auto& entry = (*entries)[i];
        if (auto fault = Quadrix::ValidateLevelInfo(record)) return fault->Message;
        if (auto fault = CheckLevel(level)) return fault;
        // The two readers differ in the field's case: the game record is compared with the
        // upper-cased field, the pack entry with the field as generated.
        const bool same = record.Key() == level.key && record.Field == Quadrix::ToUpperUtf8(level.field) &&
                          record.FieldSize == level.size && record.Words == level.words &&
                          static_cast<int>(record.Complexity) == level.complexity && entry.key == level.key &&
                          entry.field == level.field && entry.size == level.size &&
                          entry.words == level.words && entry.complexity == level.complexity;
        if (!same) return "level " + level.key + ": reads back different from what was generated";
    }
    return std::nullopt;
}

std::filesystem::path PackFormat::ServerFile(std::string_view lang, std::string_view version, int pack) {
    // For "en", "3" and pack 2 this gives QX/EN/3/2.json; only the language is upper-cased.
    return std::filesystem::path("QX") / Upper(lang) / std::string(version) /
           (std::to_string(pack) + ".json");
}

std::filesystem::path PackFormat::BuiltInFile(std::string_view lang, std::string_view version, int pack) {
    return std::filesystem::path("levels") / std::string(lang) / std::string(version) /
           (std::to_string(pack) + ".vxl");
}

std::string PackFormat::LevelKey(std::string_view lang, int index) {
    char digits[16];
    // Pads to at least four digits: index 7 of "en" gives en_0007, and 12345 keeps all five
    // digits.
    std::snprintf(digits, sizeof digits, "%04d", index);
    return std::string(lang) + "_" + digits;
}

} // namespace LevelGen
