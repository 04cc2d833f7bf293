#pragma once
#include "engine/Scene/Graphic.h"

#include <functional>
#include <string>

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class FontWeight { Normal, Bold };

// UTF-8 text laid out in its object's rect (the renderer uses pango, so any script works).
// Not a raycast target unless asked: labels should not steal taps from their buttons.
class Text final : public Graphic {
public:
    Text() : Graphic(false) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    const std::string& FontFamily() const { return _fontFamily; }
    void SetFontFamily(std::string family);
    FontWeight Weight() const { return _weight; }
    void SetWeight(FontWeight weight);
    HorizontalAlign HAlign() const { return _hAlign; }
    VerticalAlign VAlign() const { return _vAlign; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);

    // Size the text needs at the given wrapping width (<= 0: no limit). Measured by the
    // installed measurer (pango on the desktop); a plain estimate otherwise.
    Vector2 PreferredSize(float maxWidth = 0) const;
    using Measurer = std::function<Vector2(const Text&, float maxWidth)>;
    static void SetMeasurer(Measurer measurer);

private:
    std::string _text;
    float _fontSize = 24;
    std::string _fontFamily = "DejaVu Sans";
    FontWeight _weight = FontWeight::Normal;
    HorizontalAlign _hAlign = HorizontalAlign::Center;
    VerticalAlign _vAlign = VerticalAlign::Middle;
    bool _wrap = false;
};

} // namespace Engine
