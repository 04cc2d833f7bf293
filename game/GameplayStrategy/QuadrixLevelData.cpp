/*
 * Converts the saved level state to and from JSON with short member names. Parsing fills a scratch
 * record and copies it over only after each member has passed its type check, so a rejected text
 * changes nothing. A null list in the text and an absent list in the record stand for each other
 * in both directions.
 */
#include "game/GameplayStrategy/QuadrixLevelData.h"

#include "game/GameplayStrategy/RecordJson.h"

namespace Quadrix {
namespace {

using RecordJson::Json;

// A member that is present must have the right type, as a strict reader would demand.
bool ReadCounter(const Json& object, const char* name, std::int32_t& out) {
    // True means "acceptable", not "found": a missing or null member leaves the caller's value in
    // place.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    return RecordJson::ReadInt32(*it, out);
}

bool ReadFlags(const Json& object, const char* name, std::optional<std::vector<bool>>& out) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    // Collected aside so that a bad element partway, such as the 1 in [true, 1], leaves the output
    // untouched.
    std::vector<bool> flags;
    flags.reserve(it->size());
    for (const auto& flag : *it) {
        if (!flag.is_boolean()) return false;
        flags.push_back(flag.get<bool>());
    }
    out = std::move(flags);
    return true;
}

Json FlagsJson(const std::optional<std::vector<bool>>& flags) {
    if (!flags) return nullptr;
    Json array = Json::array();
    for (bool flag : *flags)
        array.push_back(flag);
    return array;
}

} // namespace

bool QuadrixLevelData::Parse(std::string_view s) {
    if (s.empty()) return false;
    // The last argument turns exceptions off; malformed text yields a discarded value, tested
    // next.
    const Json object = Json::parse(s, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    QuadrixLevelData read;
    // The attempts count defaults to that of a fresh record, the other counters to 0, since all
    // five are assigned below whether present or not.
    std::int32_t ac = read.AttemptsCount(), hs = 0, ueh = 0, uh = 0, ms = 0;
    if (!ReadCounter(object, "ac", ac) || !ReadCounter(object, "hs", hs) ||
        !ReadCounter(object, "ueh", ueh) || !ReadCounter(object, "uh", uh) ||
        !ReadCounter(object, "ms", ms) || !ReadFlags(object, "words", read.Words) ||
        !ReadFlags(object, "letters", read.Letters))
        return false;
    read.SetAttemptsCount(ac);
    read.SetHearts(hs);
    read.SetUsedExtraHearts(ueh);
    read.SetUsedHints(uh);
    read.SetMistakes(ms);
    CopyValues(read);
    return true;
}

void QuadrixLevelData::CopyValues(const ALevelData& levelData) {
    ALevelData::CopyValues(levelData);
    // A record of another type passes on only what the base class copies; the flag lists here then
    // stay as they are.
    if (const auto* other = dynamic_cast<const QuadrixLevelData*>(&levelData)) {
        Words = other->Words;
        Letters = other->Letters;
    }
}

std::string QuadrixLevelData::WriteJson() const {
    const Json object{{"ac", AttemptsCount()},
                      {"hs", Hearts()},
                      {"ueh", UsedExtraHearts()},
                      {"uh", UsedHints()},
                      {"ms", Mistakes()},
                      {"words", FlagsJson(Words)},
                      {"letters", FlagsJson(Letters)}};
    return object.dump();
}

} // namespace Quadrix
