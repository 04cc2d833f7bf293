#pragma once
#include "engine/Core/Signal.h"
#include "engine/Scene/Selectable.h"

namespace Engine {

class Button final : public Selectable {
public:
    Button() = default;
    // Listeners are wired at runtime and stay with the original.
    Button(const Button& other) : Selectable(other) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    Signal OnClick;
    void OnTap() override { OnClick.Raise(); }
};

} // namespace Engine
