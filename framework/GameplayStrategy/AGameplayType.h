#pragma once
#include <string>

namespace VxCore::GameplayStrategy {

// Marker that parameterises the generic gameplay and record bases; nothing branches on it.
class AGameplayType {
public:
    virtual ~AGameplayType() = default;
    virtual std::string GameplayTypeName() const = 0;
};

} // namespace VxCore::GameplayStrategy
