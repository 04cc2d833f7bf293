#pragma once
#include "framework/DataManager/LevelPackEntry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace VxCore {

// Reads the JSON text of a level pack (an object of level key -> record) into
// entries in document order. Gives none when the text is not such an object. A
// member that is not a record, lacks "field" or holds a value of the wrong type
// keeps its place as an entry with a fault, so one bad record doesn't cost the
// pack; a missing "size", "words" or "complexity" reads as 0 / none / 0 (record
// validation judges it). Read leniently: a leading byte-order mark is skipped and
// a whole number written with a fraction (1.0) is an integer. A key that appears
// twice keeps its first position and its last value.
class LevelPackReader {
public:
    static std::optional<std::vector<LevelPackEntry>> Parse(std::string_view json);
};

} // namespace VxCore
