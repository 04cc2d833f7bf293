/*
 * Edits a field's text and tracks the single focused field. Edits pass through SetText, which
 * updates the label before raising OnValueChanged, and does neither for equal text.
 */
#include "engine/Scene/InputField.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Text.h"

namespace Engine {
namespace {
Ref<InputField> g_focused;
} // namespace

void InputField::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    ShowText();
    OnValueChanged.Raise(_text);
}

void InputField::SetTextComponent(Text* text) {
    _parts.textComponent = text;
    ShowText();
}

Text* InputField::TextComponent() const { return _parts.textComponent.Get(); }

void InputField::AppendText(const std::string& utf8) { SetText(_text + utf8); }

// Steps back over UTF-8 continuation bytes to remove a whole code point: for "aé" (61 C3 A9) end
// moves from 2 to 1, leaving "a".
void InputField::Backspace() {
    if (_text.empty()) return;
    std::size_t end = _text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80)
        --end;
    SetText(_text.substr(0, end));
}

void InputField::EndEdit() {
    // Focus is cleared before the event, so a listener that disables the field does not end the
    // edit again through OnDisable.
    if (g_focused == this) g_focused = nullptr;
    OnEndEdit.Raise(_text);
}

void InputField::Submit(std::string text) {
    SetText(std::move(text));
    EndEdit();
}

void InputField::OnTap() {
    if (InputField* other = g_focused.Get(); other && other != this) other->EndEdit();
    g_focused = this;
}

InputField* InputField::Focused() { return g_focused.Get(); }

void InputField::OnDisable() {
    if (g_focused == this) EndEdit();
}

void InputField::ShowText() {
    if (Text* label = _parts.textComponent.Get()) label->SetText(_text);
}

} // namespace Engine
