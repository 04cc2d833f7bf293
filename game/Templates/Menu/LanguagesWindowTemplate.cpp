/*
 * Builds the languages window: a header, a stack of language rows, a marker over one of them and a
 * version label. Pointers to the parts are gathered in one struct while the tree grows and are
 * bound to the window component at the end, once the struct is full. The stack sets the places of
 * the rows, while the marker stays out of it and is placed by its own position.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/UI/VerticalStack.h"
#include "framework/Windows/Menu/LanguageView.h"
#include "framework/Windows/Menu/LanguagesWindow.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/DevBackground.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

#include <string>

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;

constexpr float RowHeight = 56;
constexpr float RowGap = 10;
constexpr float ListTop = 96;

// The row is made at top 0 because the list's VerticalStack places it. The title starts out as the
// key, "lang_en" for "en".
LanguageView& LanguageRow(Engine::GameObject& list, const std::string& name, const std::string& lang) {
    auto& row = Row(list, name, 0, RowHeight);
    Panel(row, Theme::Surface, Theme::CornerMedium);
    auto& button = row.AddComponent<Engine::Button>();
    auto& title = Label(Node(row, "_title", Anchor::Left, {20, 0}, {220, RowHeight}), "lang_" + lang,
                        {Theme::BodySize, Theme::Text, true, Engine::HorizontalAlign::Left});
    auto& view = row.AddComponent<LanguageView>();
    view.SetParts(button, title);
    return view;
}

// The marker over the current language's row: an indigo outline with a tick, drawn above the rows.
Engine::RectTransform& Selector(Engine::GameObject& list) {
    auto& selector = Row(list, "_selector", 0, RowHeight);
    // Without this the stack would give the marker a slot of its own after the rows instead of
    // leaving it over one.
    selector.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    Shape(selector, Engine::Color::Clear(), Theme::CornerMedium).SetBorder(2.5f, Theme::Primary);
    auto& tick = Node(selector, "Tick", Anchor::Right, {-16, 0}, {28, 28});
    Shape(tick, Theme::Primary, 14);
    LabelChild(tick, "Glyph", "\xE2\x9C\x93", {16, Theme::TextOnPrimary, true}); // ✓
    return selector.transform();
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildLanguagesWindow() {
    auto root = Engine::GameObject::Make("LanguagesWindow");
    WindowRoot(*root, Theme::Background);
    DevBackground(*root);
    auto& content = SafeArea(*root);
    VxCore::Windows::LanguagesWindow::Parts parts;
    parts.closeButton = &Header(content, "languages_title", "_closeButton");

    auto& list = Fill(content, "List");
    // Makes the list 40 narrower than the content, which leaves a margin at the sides.
    list.transform().SetSizeDelta({-40, 0});
    auto& stack = list.AddComponent<VxCore::UI::VerticalStack>();
    // The first row starts at 96 and a second one at 96 + 56 + 10 = 162. The marker's first
    // position uses ListTop too, so it stays on the first row if this changes.
    stack.SetTopPadding(ListTop);
    stack.SetSpacing(RowGap);
    parts.languageViews = {&LanguageRow(list, "LanguageView", "en"),
                           &LanguageRow(list, "LanguageView", "ru")};
    // The second row is the pattern for further languages; it shows once a language fills it.
    parts.languageViews[1]->gameObject().SetActive(false);
    parts.selector = &Selector(list);
    parts.selector->SetAnchoredPosition({0, -ListTop}); // on the first row until the list is filled

    parts.versionLabel = &VersionLabel(content);
    root->AddComponent<VxCore::Windows::LanguagesWindow>().BindParts(parts);
    return root;
}

} // namespace Quadrix::MenuTemplates
