/*
 * Turns the text left in an input field at the end of an edit into a colour. The text gets its "#"
 * if that is missing and goes through the parser; it is then either stored, shown and reported to
 * the handler, or replaced in the field by the last accepted text.
 */
#include "framework/UI/ColorInputField.h"

#include "engine/Scene/InputField.h"

#include <array>

namespace VxCore::UI {
namespace {
// Gives 0 to 15 for a digit in either case, or -1, which makes the parser reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void ColorInputField::SetInputField(Engine::InputField& field) { _parts.inputField = &field; }

void ColorInputField::Awake() {
    if (_parts.inputField)
        _parts.inputField->OnEndEdit.Add([this](const std::string& text) { OnEndEdit(text); });
}

// The default is taken as given, without parsing, and is what a rejected edit puts back until
// another text is accepted.
void ColorInputField::Init(std::string defaultValue, Handler onValueChanged) {
    _currentValue = std::move(defaultValue);
    if (_parts.inputField) _parts.inputField->SetText(_currentValue);
    _onValueChanged = std::move(onValueChanged);
}

std::optional<Engine::Color> ColorInputField::ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Short forms repeat each digit: #F80 is #FF8800.
    const std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts opaque and is overwritten only when the text has a fourth channel.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(text[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Times 17 repeats a digit: 8 becomes 8 * 16 + 8 = 136, and F becomes 255.
        if (width == 1) value *= 17;
        channels[i] = static_cast<float>(value) / 255.f;
    }
    return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

void ColorInputField::OnEndEdit(const std::string& text) {
    const std::string candidate = text.starts_with('#') ? text : "#" + text;
    const auto color = ParseHtmlColor(candidate);
    if (!color) {
        if (_parts.inputField) _parts.inputField->SetText(_currentValue);
        return;
    }
    _currentValue = candidate;
    if (_parts.inputField) _parts.inputField->SetText(candidate);
    if (_onValueChanged) _onValueChanged(*color);
}

} // namespace VxCore::UI
