#include "game/Windows/GameWindow/QuadrixBoardTemplates.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"

namespace Quadrix::QuadrixBoardTemplates {
namespace {

constexpr Engine::Vector2 TopCentre{0.5f, 1};
constexpr Engine::Vector2 TopLeft{0, 1};
const Engine::Color Ink = *Engine::Color::FromHex("#2F3645");
const Engine::Color Paper = Engine::Color::White();
const Engine::Color Mist = *Engine::Color::FromHex("#E9EDF5");

Engine::GameObject& Place(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot,
                          Engine::Vector2 position, Engine::Vector2 size) {
    auto& t = object.transform();
    t.SetAnchors(anchor, anchor);
    t.SetPivot(pivot);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return object;
}

// A child filling its parent, grown (positive) or shrunk (negative) by margin on every side.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, float margin = 0) {
    auto& child = parent.AddChild(std::move(name));
    child.transform().Stretch();
    child.transform().SetSizeDelta({2 * margin, 2 * margin});
    return child;
}

Engine::Image& RoundedImage(Engine::GameObject& object, Engine::Color color, float radius) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

Engine::Text& Label(Engine::GameObject& object, float size, Engine::Color color) {
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetWeight(Engine::FontWeight::Bold);
    text.SetColor(color);
    return text;
}

QuadrixLetterView& BuildCell(Engine::GameObject& content) {
    auto& cell = Place(content.AddChild("cell"), TopLeft, TopLeft, {0, 0}, {64, 64});
    auto& button = cell.AddComponent<Engine::Button>();
    auto& view = cell.AddComponent<QuadrixLetterView>();
    auto& border = RoundedImage(Fill(cell, "border"), Mist, 14);
    auto& background = RoundedImage(Fill(cell, "background", -3), Mist, 11);
    auto& text = Label(Fill(cell, "text"), 32, Ink);
    view.SetParts(border, background, text, button);
    return view;
}

Engine::Button& ArrowButton(Engine::GameObject& parent, std::string name, float x, const char* arrow) {
    auto& object = Place(parent.AddChild(std::move(name)), TopCentre, {0.5f, 1}, {x, 0}, {44, 44});
    RoundedImage(object, Mist, 22);
    Label(Fill(object, "arrow"), 30, Ink).SetText(arrow);
    return object.AddComponent<Engine::Button>();
}

QuadrixWordView& BuildRow(Engine::GameObject& content) {
    auto& row = Place(content.AddChild("word"), TopCentre, TopCentre, {0, 0}, {230, 46});
    auto& button = row.AddComponent<Engine::Button>();
    auto& view = row.AddComponent<QuadrixWordView>();
    auto& background = RoundedImage(Fill(row, "background"), Mist, 23);
    auto& text = Label(Fill(row, "text"), 24, Ink);
    auto& crossOut = Place(row.AddChild("crossOut"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 3});
    RoundedImage(crossOut, *Engine::Color::FromHex("#A5AEBE"), 1.5f).SetRaycastTarget(false);
    crossOut.SetActive(false);
    auto& copies = Fill(row, "lettersCopies");
    auto& layout = copies.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetChildAlignment(Engine::TextAnchorColumn::Center, Engine::TextAnchorRow::Middle);
    layout.SetChildControlSize(true);
    auto& copyObject = Place(copies.AddChild("letterCopy"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 46});
    auto& copyTemplate = Label(copyObject, 24, Ink);
    copyObject.SetActive(false);
    view.SetParts({&button, &background, &text, &crossOut, &layout, &copyTemplate});
    row.SetActive(false);
    return view;
}

} // namespace

QuadrixFieldView& BuildFieldView(Engine::GameObject& parent) {
    auto& root = Place(parent.AddChild("_fieldView"), TopCentre, TopCentre, {0, -170}, {340, 340});
    auto& field = root.AddComponent<QuadrixFieldView>();
    auto& content = Place(root.AddChild("_content"), TopCentre, TopCentre, {0, 0}, {340, 340});
    auto& group = content.AddComponent<Engine::CanvasGroup>();
    // The win window tints these two when it takes the grid over.
    RoundedImage(Fill(content, "shadow", 14), Engine::Color{0.184f, 0.212f, 0.271f, 0.08f}, 26)
        .SetRaycastTarget(false);
    RoundedImage(Fill(content, "border", 10), Paper, 22).SetRaycastTarget(false);
    field.SetParts(content.transform(), group, BuildCell(content));
    field.SetSizes(340, 64, 6);
    return field;
}

QuadrixWordsView& BuildWordsView(Engine::GameObject& parent) {
    auto& root = Place(parent.AddChild("_wordsView"), TopCentre, TopCentre, {0, -540}, {360, 220});
    auto& words = root.AddComponent<QuadrixWordsView>();
    auto& content = Place(root.AddChild("_content"), TopCentre, TopCentre, {0, 0}, {240, 220});
    auto& left = ArrowButton(root, "_leftButton", -152, "\xE2\x80\xB9");
    auto& right = ArrowButton(root, "_rightButton", 152, "\xE2\x80\xBA");
    words.SetParts(content.transform(), BuildRow(content), left, right);
    return words;
}

QuadrixLevelComplexityIndicator& BuildLevelComplexityIndicator(Engine::GameObject& parent) {
    auto& root =
        Place(parent.AddChild("_levelComplexityIndicator"), TopCentre, TopCentre, {0, -124}, {170, 30});
    auto& indicator = root.AddComponent<QuadrixLevelComplexityIndicator>();
    auto& content = Fill(root, "_content");
    auto& pill = RoundedImage(content, *Engine::Color::FromHex("#FF9F0A"), 15);
    pill.SetRaycastTarget(false);
    auto& text = Label(Fill(content, "_text"), 16, Paper);
    indicator.SetParts(content, text, {&pill});
    indicator.SetColors(*Engine::Color::FromHex("#FF9F0A"), *Engine::Color::FromHex("#FF453A"));
    return indicator;
}

} // namespace Quadrix::QuadrixBoardTemplates
