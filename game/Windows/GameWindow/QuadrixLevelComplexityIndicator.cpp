/*
 * Turns a complexity value into one of two outcomes: content switched off, or content switched on
 * with a label and tint. Init picks the case and Show does the painting, so a badge can be
 * initialised again for another level.
 */
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Text.h"

namespace Quadrix {

void QuadrixLevelComplexityIndicator::SetParts(Engine::GameObject& content, Engine::Text& text,
                                               std::vector<Engine::Graphic*> coloredElements) {
    _parts.content = &content;
    _parts.text = &text;
    _parts.coloredElements.assign(coloredElements.begin(), coloredElements.end());
}

void QuadrixLevelComplexityIndicator::SetColors(Engine::Color hardColor, Engine::Color veryHardColor) {
    _hardColor = hardColor;
    _veryHardColor = veryHardColor;
}

void QuadrixLevelComplexityIndicator::Init(LevelComplexity complexity) {
    switch (complexity) {
    case LevelComplexity::Easy:
        // Only visibility changes here; the old label and tint stay until the next Show overwrites
        // them.
        if (_parts.content) _parts.content->SetActive(false);
        return;
    case LevelComplexity::Hard:
        return Show("hard", _hardColor);
    case LevelComplexity::VeryHard:
        return Show("veryhard", _veryHardColor);
    }
}

void QuadrixLevelComplexityIndicator::Show(const std::string& key, Engine::Color tint) {
    // Undoes an earlier Easy, which left the content inactive.
    if (_parts.content) _parts.content->SetActive(true);
    if (_parts.text) _parts.text->SetText(_translate ? _translate(key) : key);
    for (auto& element : _parts.coloredElements)
        if (element) element->SetColor(tint);
}

} // namespace Quadrix
