#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class InputField;
}

namespace VxCore::UI {

struct ColorInputFieldParts {
    Engine::Ref<Engine::InputField> inputField;
};

// A text input for hexadecimal colours (#RGB, #RGBA, #RRGGBB, #RRGGBBAA; the "#" may be left out);
// anything else shows the last accepted text again.
class ColorInputField final : public Engine::WithParts<Engine::Component, ColorInputFieldParts> {
public:
    using Handler = std::function<void(Engine::Color)>;

    ColorInputField() = default;
    // Handlers are wired at runtime and stay with the original.
    ColorInputField(const ColorInputField& other) : WithParts(other), _currentValue(other._currentValue) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ColorInputField>(*this);
    }

    void SetInputField(Engine::InputField& field);
    void Init(std::string defaultValue, Handler onValueChanged);
    const std::string& CurrentValue() const { return _currentValue; }

    // "#" followed by 3, 4, 6 or 8 hexadecimal digits; a missing alpha is opaque.
    static std::optional<Engine::Color> ParseHtmlColor(std::string_view text);

protected:
    void Awake() override;

private:
    void OnEndEdit(const std::string& text);

    std::string _currentValue;
    Handler _onValueChanged;
};

} // namespace VxCore::UI
