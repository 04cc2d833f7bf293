/*
 * Turns the text of an input field into a whole number when editing ends. Awake subscribes to the
 * field, so the field must be set by then; Init supplies the starting text and the handler. Each
 * finished edit goes through ParseInt, and _currentValue holds the text to return to when an edit
 * is refused.
 */
#include "framework/UI/IntInputField.h"

#include "engine/Scene/InputField.h"

#include <charconv>
#include <limits>

namespace VxCore::UI {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace

void IntInputField::SetInputField(Engine::InputField& field) { _parts.inputField = &field; }

void IntInputField::Awake() {
    if (_parts.inputField)
        _parts.inputField->OnEndEdit.Add([this](const std::string& text) { OnEndEdit(text); });
}

// The handler is not called for the default value, only for later accepted edits.
void IntInputField::Init(int defaultValue, Handler onValueChanged) {
    _currentValue = std::to_string(defaultValue);
    if (_parts.inputField) _parts.inputField->SetText(_currentValue);
    _onValueChanged = std::move(onValueChanged);
}

std::optional<int> IntInputField::ParseInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Characters left over after the digits, as in "12a", refuse the whole text.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The wider type lets the sign be applied before the range test: 2147483648 fits int with a
    // minus and is refused without one.
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void IntInputField::OnEndEdit(const std::string& text) {
    const auto number = ParseInt(text);
    if (!number || *number < 0) {
        if (_parts.inputField) _parts.inputField->SetText(_currentValue);
        return;
    }
    // Keeps the text as typed, so " 7 " stays with its blanks while the handler gets 7.
    _currentValue = text;
    if (_onValueChanged) _onValueChanged(*number);
}

} // namespace VxCore::UI
