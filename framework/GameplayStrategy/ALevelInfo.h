#pragma once
#include "framework/GameplayStrategy/ILevelInfo.h"

#include <string>
#include <utility>

namespace VxCore::GameplayStrategy::Levels {

// Base of the level records: only the key is shared by every game.
template <typename T> class ALevelInfo : public ILevelInfo<T> {
public:
    ALevelInfo() = default;
    explicit ALevelInfo(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    void Normalize(const std::string& key) override { _key = key; }
    bool Parse(std::string_view s) override = 0;
    virtual void CopyValues(const ALevelInfo& info) { _key = info._key; }

private:
    std::string _key;
};

} // namespace VxCore::GameplayStrategy::Levels
