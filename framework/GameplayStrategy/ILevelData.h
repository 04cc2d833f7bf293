#pragma once
#include <cstdint>
#include <string_view>

namespace VxCore::GameplayStrategy::Levels {

// The saved state of the level in play for game type T.
template <typename T> class ILevelData {
public:
    virtual ~ILevelData() = default;
    virtual std::int32_t AttemptsCount() const = 0;
    virtual void SetAttemptsCount(std::int32_t value) = 0;
    virtual std::int32_t Hearts() const = 0;
    virtual void SetHearts(std::int32_t value) = 0;
    virtual std::int32_t UsedExtraHearts() const = 0;
    virtual void SetUsedExtraHearts(std::int32_t value) = 0;
    virtual std::int32_t UsedHints() const = 0;
    virtual void SetUsedHints(std::int32_t value) = 0;
    // False for empty or unreadable text; the record is then left unchanged.
    virtual bool Parse(std::string_view s) = 0;
};

} // namespace VxCore::GameplayStrategy::Levels
