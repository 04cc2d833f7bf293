/*
 * Creates the object trees for the letter grid, the words list and the complexity label, and hands
 * the finished parts to their views through SetParts. The grid and the list each get a single
 * template, a cell or a row. Children are added back to front, so the order of the calls decides
 * what covers what.
 */
#include "game/Windows/GameWindow/QuadrixBoardTemplates.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "game/Ui/UiKit.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"

namespace Quadrix::QuadrixBoardTemplates {
namespace {

using namespace Ui;

// FromHex's result is dereferenced unchecked, so the literals must be valid. These constants are
// set during static initialisation, so do not call the builders from another file's static
// initialisers.
const Engine::Color Ink = *Engine::Color::FromHex("#2F3645");
const Engine::Color Paper = Engine::Color::White();
const Engine::Color Mist = *Engine::Color::FromHex("#E9EDF5");

// The cell stays active, because QuadrixFieldView uses this template as its first real cell as
// well as the source for clones. The background is inset by 3, leaving a 3-unit ring of the border
// visible, and its radius is 14 - 3 = 11 so the corners stay concentric.
QuadrixLetterView& BuildCell(Engine::GameObject& content) {
    auto& cell = Node(content, "cell", Anchor::TopLeft, {0, 0}, {64, 64});
    auto& button = cell.AddComponent<Engine::Button>();
    auto& view = cell.AddComponent<QuadrixLetterView>();
    auto& border = Panel(Fill(cell, "border"), Mist, 14);
    auto& background = Panel(Fill(cell, "background", 3), Mist, 11);
    auto& text = Label(Fill(cell, "text"), "", {32, Ink, true});
    view.SetParts(border, background, text, button);
    return view;
}

Engine::Button& ArrowButton(Engine::GameObject& parent, std::string name, float x, const char* arrow) {
    auto& object = Node(parent, std::move(name), Anchor::Top, {x, 0}, {44, 44});
    Panel(object, Mist, 22);
    Label(Fill(object, "arrow"), arrow, {30, Ink, true});
    return object.AddComponent<Engine::Button>();
}

// Builds a row that starts hidden, with two more hidden parts inside: the cross-out line and the
// letter template in the "lettersCopies" layout. The layout fills the row and is added last, so
// letters placed in it are drawn over the word and the line.
QuadrixWordView& BuildRow(Engine::GameObject& content) {
    auto& row = Node(content, "word", Anchor::Top, {0, 0}, {230, 46});
    auto& button = row.AddComponent<Engine::Button>();
    auto& view = row.AddComponent<QuadrixWordView>();
    auto& background = Panel(Fill(row, "background"), Mist, 23);
    auto& text = Label(Fill(row, "text"), "", {24, Ink, true});
    auto& crossOut = Node(row, "crossOut", Anchor::Center, {0, 0}, {150, 3});
    Shape(crossOut, *Engine::Color::FromHex("#A5AEBE"), 1.5f);
    crossOut.SetActive(false);
    auto& copies = Fill(row, "lettersCopies");
    auto& layout = copies.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetChildAlignment(Engine::TextAnchorColumn::Center, Engine::TextAnchorRow::Middle);
    layout.SetChildControlSize(true);
    auto& copyObject = Node(copies, "letterCopy", Anchor::Center, {0, 0}, {20, 46});
    auto& copyTemplate = Label(copyObject, "", {24, Ink, true});
    copyObject.SetActive(false);
    view.SetParts({&button, &background, &text, &crossOut, &layout, &copyTemplate});
    // Deactivated only after SetParts, once the row is complete; unlike the grid's cell, the
    // template is not shown as it stands.
    row.SetActive(false);
    return view;
}

} // namespace

QuadrixFieldView& BuildFieldView(Engine::GameObject& parent) {
    auto& root = Node(parent, "_fieldView", Anchor::Top, {0, -170}, {340, 340});
    auto& field = root.AddComponent<QuadrixFieldView>();
    auto& content = Node(root, "_content", Anchor::Top, {0, 0}, {340, 340});
    auto& group = content.AddComponent<Engine::CanvasGroup>();
    // The win window tints these two when it takes the grid over.
    Shape(Fill(content, "shadow", -14), Engine::Color{0.184f, 0.212f, 0.271f, 0.08f}, 26);
    // Shadow and border are children of the content with negative margins, so they follow its size
    // when the field view resizes it: at 340 the border is 360 wide and the shadow 368. They also
    // fade with its CanvasGroup.
    Shape(Fill(content, "border", -10), Paper, 22);
    // The cell is built here, after the shadow and border, so that it is drawn on top of them.
    field.SetParts(content.transform(), group, BuildCell(content));
    field.SetSizes(340, 64, 6);
    return field;
}

// The arrows are centred 152 from the middle and 44 wide, so they cover 130 to 174 on each side.
// That clears the 240-wide content by 10 and stays within the 360-wide root.
QuadrixWordsView& BuildWordsView(Engine::GameObject& parent) {
    auto& root = Node(parent, "_wordsView", Anchor::Top, {0, -540}, {360, 220});
    auto& words = root.AddComponent<QuadrixWordsView>();
    auto& content = Node(root, "_content", Anchor::Top, {0, 0}, {240, 220});
    auto& left = ArrowButton(root, "_leftButton", -152, "\xE2\x80\xB9");
    auto& right = ArrowButton(root, "_rightButton", 152, "\xE2\x80\xBA");
    words.SetParts(content.transform(), BuildRow(content), left, right);
    return words;
}

QuadrixLevelComplexityIndicator& BuildLevelComplexityIndicator(Engine::GameObject& parent) {
    auto& root = Node(parent, "_levelComplexityIndicator", Anchor::Top, {0, -124}, {170, 30});
    auto& indicator = root.AddComponent<QuadrixLevelComplexityIndicator>();
    auto& content = Fill(root, "_content");
    // The radius of 15 is half the root's height of 30, which gives fully round ends; change the
    // two together. The pill starts in the first of the colours passed to SetColors.
    auto& pill = Shape(content, *Engine::Color::FromHex("#FF9F0A"), 15);
    auto& text = Label(Fill(content, "_text"), "", {16, Paper, true});
    indicator.SetParts(content, text, {&pill});
    indicator.SetColors(*Engine::Color::FromHex("#FF9F0A"), *Engine::Color::FromHex("#FF453A"));
    return indicator;
}

} // namespace Quadrix::QuadrixBoardTemplates
