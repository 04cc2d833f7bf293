#pragma once
#include <string>
#include <vector>

namespace VxCore {

// One member of a level-pack file as read, before it becomes the game's level
// record: the member name and the record's four values.
struct LevelPackEntry {
    std::string key;
    int complexity = 0;
    std::string field;
    int size = 0;
    std::vector<std::vector<int>> words;
};

} // namespace VxCore
