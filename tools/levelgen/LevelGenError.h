#pragma once
#include <stdexcept>

namespace LevelGen {

// Input the generator cannot work from (word files, settings, sizes) or a level
// that fails its checks; the message names the file or the level.
class LevelGenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace LevelGen
