#pragma once
#include "engine/Core/Object.h"

#include <cstdint>
#include <functional>

namespace VxCore::GameplayStrategy {

// The hearts counter of the game window as the gameplay drives it.
class ILivesView {
public:
    virtual ~ILivesView() = default;
    virtual void SetLives(std::int32_t count) = 0;
    // timeToChangeCallback runs when the counter should show the new value.
    virtual void DoSpendLifeAnimation(std::function<void()> timeToChangeCallback) = 0;
    // heart: the flying heart of the extra-life dialog the new heart flies from.
    virtual void DoAddLifeAnimation(Engine::Object* heart, std::function<void()> callback) = 0;
};

} // namespace VxCore::GameplayStrategy
