#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <array>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tools {

struct FPSToolParts {
    Engine::Ref<Engine::Text> fpsLabel;
    Engine::Ref<Engine::Button> fpsButton;
};

// Development aid: each press of its button selects the next target frame rate, which the
// desktop loop paces its frames by.
class FPSTool final : public Engine::WithParts<Engine::Component, FPSToolParts> {
public:
    static constexpr std::array<int, 9> _fpss{10, 20, 30, 40, 50, 60, 90, 120, -1};

    FPSTool() = default;
    // Button listeners are wired at runtime and stay with the original.
    FPSTool(const FPSTool& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FPSTool>(*this); }

    void SetParts(Engine::Text& label, Engine::Button& button);
    // The entry after the current target, wrapping; a target not in the list selects the first.
    static int NextRate(int current);

protected:
    void Awake() override;
    void Start() override;

private:
    // Asks for the rate and shows it on the label ("auto" for the platform's default).
    void Select(int rate);
};

} // namespace Tools
