#pragma once
#include <string>
#include <vector>

namespace VxCore {

// One member of a level-pack file as read, before it becomes the game's level
// record: the member name and the record's four values, or why the member could
// not be read as a record (it still holds its place in the pack).
struct LevelPackEntry {
    std::string key;
    std::string fault; // empty when the member is a readable record
    int complexity = 0;
    std::string field;
    int size = 0;
    std::vector<std::vector<int>> words;
};

} // namespace VxCore
