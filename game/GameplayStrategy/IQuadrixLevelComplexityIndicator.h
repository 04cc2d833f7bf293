/*
 * Lets the rules engine pass a level's complexity to whatever displays it, through one call.
 */
#pragma once
#include "framework/GameplayStrategy/LevelComplexity.h"

namespace Quadrix {

using VxCore::GameplayStrategy::Levels::LevelComplexity;

class IQuadrixLevelComplexityIndicator {
public:
    virtual ~IQuadrixLevelComplexityIndicator() = default;
    virtual void Init(LevelComplexity complexity) = 0;
};

} // namespace Quadrix
