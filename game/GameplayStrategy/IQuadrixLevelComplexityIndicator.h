#pragma once
#include "framework/GameplayStrategy/LevelComplexity.h"

namespace Quadrix {

class IQuadrixLevelComplexityIndicator {
public:
    virtual ~IQuadrixLevelComplexityIndicator() = default;
    virtual void Init(VxCore::GameplayStrategy::Levels::LevelComplexity complexity) = 0;
};

} // namespace Quadrix
