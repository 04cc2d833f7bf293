/*
 * Setters write through one helper that marks the scene changed only when a value really differs,
 * and size queries go to a measurer shared by all texts, or to an estimate when none is installed.
 */
#include "engine/Scene/Text.h"

#include "engine/Scene/Scene.h"

#include <cmath>

namespace Engine {
namespace {
Text::Measurer g_measurer;

template <typename T> void Assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Scene::MarkChanged();
}

std::size_t CodePoints(const std::string& utf8) {
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so a two-byte letter adds one to the count, not two.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

void Text::SetText(std::string text) { Assign(_text, std::move(text)); }
void Text::SetFontSize(float size) { Assign(_fontSize, size); }
void Text::SetFontFamily(std::string family) { Assign(_fontFamily, std::move(family)); }
void Text::SetWeight(FontWeight weight) { Assign(_weight, weight); }
void Text::SetAlignment(HorizontalAlign h, VerticalAlign v) {
    Assign(_hAlign, h);
    Assign(_vAlign, v);
}
void Text::SetWrap(bool wrap) { Assign(_wrap, wrap); }

void Text::SetMeasurer(Measurer measurer) { g_measurer = std::move(measurer); }

Vector2 Text::PreferredSize(float maxWidth) const {
    if (g_measurer) return g_measurer(*this, maxWidth);
    // Without a font engine: an average glyph is a little over half the font size wide.
    const float width = 0.55f * _fontSize * static_cast<float>(CodePoints(_text));
    const float lineHeight = 1.2f * _fontSize;
    if (maxWidth <= 0 || !_wrap || width <= maxWidth) return {width, lineHeight};
    // Splits by total width, not at words: 10 code points at size 20 are 110 wide, so a maxWidth
    // of 50 gives ceil(2.2) = 3 lines, 72 high.
    return {maxWidth, lineHeight * std::ceil(width / maxWidth)};
}

} // namespace Engine
