#pragma once
#include <cstdint>
#include <functional>

namespace VxCore::GameplayStrategy {

// The hint button with its counter as the gameplay drives it.
class IHintsView {
public:
    virtual ~IHintsView() = default;
    virtual void SetHints(std::int32_t count) = 0;
    virtual void DoAddHintAnimation(std::int32_t count) = 0;
    // The button's handler (HintClickHandler of the gameplay).
    virtual void SetButtonClickHandler(std::function<void()> handler) = 0;
};

} // namespace VxCore::GameplayStrategy
