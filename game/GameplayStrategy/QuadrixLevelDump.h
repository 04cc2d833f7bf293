#pragma once
#include <nlohmann/json_fwd.hpp>

namespace Quadrix {

class QuadrixGameplay;

// The "level" member of the harness dump: index, key, size, counters, field, cell states by name,
// highlighted cells, words with state and cells, the selection and the offered words.
nlohmann::ordered_json QuadrixLevelDump(const QuadrixGameplay& gameplay, int levelIndex);

} // namespace Quadrix
