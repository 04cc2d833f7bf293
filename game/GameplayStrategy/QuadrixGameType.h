/*
 * Gives this game's gameplay type its name, as a constant and through the virtual call.
 */
#pragma once
#include "framework/GameplayStrategy/AGameplayType.h"

namespace Quadrix {

class QuadrixGameType final : public VxCore::GameplayStrategy::AGameplayType {
public:
    static constexpr const char* Name = "Quadrix";
    std::string GameplayTypeName() const override { return Name; }
};

} // namespace Quadrix
