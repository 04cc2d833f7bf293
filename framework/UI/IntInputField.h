#pragma once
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

struct IntInputFieldParts {
    Engine::Ref<Engine::InputField> inputField;
};

// A text input that accepts whole numbers of 0 or more; anything else shows the last accepted text again.
class IntInputField final : public Engine::WithParts<Engine::Component, IntInputFieldParts> {
public:
    using Handler = std::function<void(int)>;

    IntInputField() = default;
    // Handlers are wired at runtime and stay with the original.
    IntInputField(const IntInputField& other) : WithParts(other), _currentValue(other._currentValue) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<IntInputField>(*this);
    }

    void SetInputField(Engine::InputField& field);
    void Init(int defaultValue, Handler onValueChanged);
    const std::string& CurrentValue() const { return _currentValue; }

    // A whole number as the platform's integer parsing reads it (surrounding blanks, a sign).
    static std::optional<int> ParseInt(std::string_view text);

protected:
    void Awake() override;

private:
    void OnEndEdit(const std::string& text);

    std::string _currentValue;
    Handler _onValueChanged;
};

} // namespace VxCore::UI
