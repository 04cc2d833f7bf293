#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Selectable.h"
#include "engine/Scene/WithParts.h"

#include <string>

namespace Engine {

class Text;

struct InputFieldParts {
    Ref<Text> textComponent;
};

// A one-line text entry. A tap focuses it; the desktop front end feeds typed text into the
// focused field and ends the edit on Enter or focus loss. Headless code calls Submit().
class InputField final : public WithParts<Selectable, InputFieldParts> {
public:
    InputField() = default;
    InputField(const InputField& other) : WithParts(other), _text(other._text) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }

    const std::string& GetText() const { return _text; }
    // Sets the text without ending an edit (no OnEndEdit).
    void SetText(std::string text);
    // The label that shows the text (optional).
    void SetTextComponent(Text* text);
    Text* TextComponent() const;

    // Edit entry points for the front end.
    void AppendText(const std::string& utf8);
    void Backspace();
    void EndEdit();
    // Sets the text and ends the edit, as a user typing it and pressing Enter.
    void Submit(std::string text);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnTap() override;
    static InputField* Focused();

protected:
    void OnDisable() override;

private:
    void ShowText();
    std::string _text;
};

} // namespace Engine
