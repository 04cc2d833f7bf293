#pragma once
#include <string>
#include <string_view>

namespace VxCore::GameplayStrategy::Levels {

// The static description of one level of game type T.
template <typename T> class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    // Called with the pack member name once the record has been read.
    virtual void Normalize(const std::string& key) = 0;
    virtual bool Parse(std::string_view s) = 0;
};

} // namespace VxCore::GameplayStrategy::Levels
