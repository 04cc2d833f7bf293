/*
 * Builds the settings window as a column of cards, with a block of developer tools below them.
 * BuildSettingsWindow walks down the screen with a running top offset, and each control it creates
 * is stored in one Parts struct. DevTools receives that struct by reference and adds its own
 * controls. The struct is bound to the window component at the very end, once the tree is
 * complete.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/InputField.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/UI/ColorInputField.h"
#include "framework/UI/DevObject.h"
#include "framework/UI/FPSTool.h"
#include "framework/UI/IntInputField.h"
#include "framework/UI/Switcher.h"
#include "framework/Windows/Menu/SettingsWindow.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/DevBackground.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;
using Engine::Color;

constexpr float RowHeight = SettingsRowHeight;
constexpr float CardGap = 18;
constexpr float DevRowHeight = 40;

// Gives both the height of a card and the distance to move past it, so the two uses for one card
// must pass the same row count.
float CardHeight(int rows) { return rows * RowHeight; }

// A compact button of the developer block, half the width.
Engine::Button& DevButton(Engine::GameObject& block, const char* name, float top, bool right,
                          const char* key) {
    // The anchor alone picks the side, so the horizontal offset stays 0. The top is a distance
    // downwards and is negated because y grows upwards.
    auto& object =
        Node(block, name, right ? Anchor::TopRight : Anchor::TopLeft, {0, -top}, {160, DevRowHeight});
    return CaptionButton(object, key, ButtonKind::Secondary, Theme::SmallSize);
}

// A labelled text entry of the developer block, the full width.
Engine::InputField& DevField(Engine::GameObject& block, const char* name, float top, const char* captionKey) {
    // The row object carries the input component, and callers attach their typed wrapper to that
    // same object. The value text has to exist before it can be connected to the input.
    auto& object = Row(block, name, top, DevRowHeight);
    auto& body = Panel(object, Theme::Surface, Theme::CornerSmall);
    body.SetBorder(2, Theme::Border);
    // The caption and the value take 12 + 200 + 110 + 12 = 334 units across, so a narrower row
    // would make their boxes overlap.
    Caption(Node(object, "Caption", Anchor::Left, {12, 0}, {200, DevRowHeight}), captionKey,
            {Theme::SmallSize, Theme::TextMuted, false, Engine::HorizontalAlign::Left});
    auto& text = Label(Node(object, "Text", Anchor::Right, {-12, 0}, {110, DevRowHeight}), "",
                       {Theme::SmallSize, Theme::Text, true, Engine::HorizontalAlign::Right});
    auto& input = object.AddComponent<Engine::InputField>();
    input.SetTextComponent(&text);
    return input;
}

// Fills the developer fields of parts. There is no build check here, so the objects are created
// and the pointers set whichever build is running.
void DevTools(Engine::GameObject& parent, float top, VxCore::Windows::SettingsWindow::Parts& parts) {
    // Five rows fit above the version label with a tighter gap.
    constexpr float Step = DevRowHeight + 4;
    // The header takes 28 units and each row 44 with its gap, so the block is 28 + 5 * 44 = 248
    // high. A sixth row needs this count raised as well as a new row offset.
    auto& block = Row(parent, "DevTools", top, 28 + 5 * Step, 20);
    block.AddComponent<VxCore::UI::DevObject>();
    Caption(Node(block, "Header", Anchor::TopLeft, {4, 0}, {200, 22}), "dev_tools",
            {Theme::SmallSize, Theme::TextMuted, true, Engine::HorizontalAlign::Left});
    // The rows start at 28, 72, 116, 160 and 204; the last ends at 244, inside the block's 248.
    const float row1 = 28, row2 = row1 + Step, row3 = row2 + Step, row4 = row3 + Step, row5 = row4 + Step;

    auto& noAds = Node(block, "_noAdsButton", Anchor::TopLeft, {0, -row1}, {160, DevRowHeight});
    Panel(noAds, Theme::Surface, Theme::CornerSmall).SetBorder(2, Theme::Border);
    // The caption runs from 10 to 98 of the 160 units, which leaves 62 for the switch at the
    // right.
    Caption(Node(noAds, "Caption", Anchor::Left, {10, 0}, {88, DevRowHeight}), "no_ads",
            {Theme::SmallSize, Theme::Text, true, Engine::HorizontalAlign::Left, true});
    // The button belongs to the whole box and the switch is a child of it; the window receives
    // both separately.
    parts.noAdsButton = &noAds.AddComponent<Engine::Button>();
    auto& noAdsSwitch = Switch(noAds, "_noAdsSwitcher");
    noAdsSwitch.transform().SetAnchoredPosition({-6, 0});
    parts.noAdsSwitcher = &noAdsSwitch;

    // The ad mediation's own debugger has no translation: it is a tool name.
    parts.maxDebugger =
        &MakeButton(Node(block, "_maxDebugger", Anchor::TopRight, {0, -row1}, {160, DevRowHeight}),
                    "Ad debugger", ButtonKind::Secondary, Theme::SmallSize);
    parts.addHintsButton = &DevButton(block, "_addHintsButton", row2, false, "add_hints");
    parts.resetConsentButton = &DevButton(block, "_resetConsentButton", row2, true, "reset_consent");

    auto& level = DevField(block, "_currentLevelInputField", row3, "current_level");
    // The typed field sits beside the plain input on one object and works through it, so it must
    // be given that input. The window is handed the typed field, not the plain one.
    auto& levelField = level.gameObject().AddComponent<VxCore::UI::IntInputField>();
    levelField.SetInputField(level);
    parts.currentLevelInputField = &levelField;
    auto& color = DevField(block, "_backgroundColorInputField", row4, "background_color");
    auto& colorField = color.gameObject().AddComponent<VxCore::UI::ColorInputField>();
    colorField.SetInputField(color);
    parts.backgroundColorInputField = &colorField;
    parts.debugPanelButton = &DevButton(block, "_debugPanelButton", row5, false, "debug_panel");

    // The frame rate is a tool name too; the label beside the caption shows the rate chosen.
    auto& fps = Node(block, "FPSTool", Anchor::TopRight, {0, -row5}, {160, DevRowHeight});
    auto& fpsButton = MakeButton(fps, "FPS", ButtonKind::Secondary, Theme::SmallSize);
    // Relies on MakeButton having created a child called "Label", so it must follow that call.
    // Moving the caption 24 units left makes room for the rate at the right edge.
    fps.FindChild("Label")->transform().SetAnchoredPosition({-24, 0});
    auto& fpsLabel = Label(Node(fps, "_fpsLabel", Anchor::Right, {-12, 0}, {56, DevRowHeight}), "",
                           {Theme::SmallSize, Theme::TextMuted, true, Engine::HorizontalAlign::Right});
    fps.AddComponent<Tools::FPSTool>().SetParts(fpsLabel, fpsButton);
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildSettingsWindow() {
    auto root = Engine::GameObject::Make("SettingsWindow");
    WindowRoot(*root, Theme::Background);
    DevBackground(*root);
    auto& content = SafeArea(*root);
    // Collects pointers to objects that the tree under root owns; the struct itself owns none of
    // them.
    VxCore::Windows::SettingsWindow::Parts parts;
    parts.closeButton = &Header(content, "settings", "_closeButton");

    float top = 92;
    auto& general = Card(content, "General", top, CardHeight(3));
    parts.vibrationButton = &SettingsRow(general, "_vibrationButton", 0, "\xE2\x99\xAA", "vibration", false);
    parts.vibrationSwitcher = &Switch(parts.vibrationButton->gameObject(), "_vibrationSwitcher");
    // A divider takes the offset at which the next row starts, so this one lies between the first
    // and second rows.
    Divider(general, RowHeight);
    parts.langButton = &SettingsRow(general, "_langButton", RowHeight, "A", "language");
    parts.langLabel =
        &Label(Node(parts.langButton->gameObject(), "_langLabel", Anchor::Right, {-36, 0}, {120, RowHeight}),
               "lang_en", {Theme::BodySize, Theme::TextMuted, false, Engine::HorizontalAlign::Right});
    Divider(general, 2 * RowHeight);
    parts.howToPlayButton = &SettingsRow(general, "_howToPlayButton", 2 * RowHeight, "?", "how_to_play");

    // Moves past the card just built. The first card starts at 92, so this one starts at 92 + 3 *
    // RowHeight + 18.
    top += CardHeight(3) + CardGap;
    auto& about = Card(content, "About", top, CardHeight(3));
    parts.supportButton = &SettingsRow(about, "_supportButton", 0, "\xE2\x9C\x89", "support"); // ✉
    Divider(about, RowHeight);
    parts.termsButton = &SettingsRow(about, "_termsButton", RowHeight, "\xC2\xA7", "terms"); // §
    Divider(about, 2 * RowHeight);
    parts.privacyButton =
        &SettingsRow(about, "_privacyButton", 2 * RowHeight, "\xE2\x9A\x90", "privacy"); // ⚐

    top += CardHeight(3) + CardGap;
    auto& danger = Card(content, "Data", top, CardHeight(1));
    parts.deleteButton = &SettingsRow(danger, "_deleteButton", 0, "\xE2\x9C\x95", "delete_data");
    // Recolours parts that SettingsRow has already made, finding them by name from the card. This
    // card has a single row, so each name has one match; with a second row, the search should
    // start from the row itself.
    danger.FindChild("Caption")->GetComponent<Engine::Text>()->SetColor(Theme::Danger);
    danger.FindChild("Glyph")->GetComponent<Engine::Text>()->SetColor(Theme::Danger);
    danger.FindChild("Icon")->GetComponent<Engine::Image>()->SetColor(Theme::Danger.WithAlpha(0.12f));

    // After seven rows and three gaps, top is 92 + 7 * RowHeight + 54, so a row added to any card
    // pushes the developer block down too.
    top += CardHeight(1) + CardGap;
    DevTools(content, top, parts);

    parts.versionLabel = &VersionLabel(content);
    root->AddComponent<VxCore::Windows::SettingsWindow>().BindParts(parts);
    return root;
}

} // namespace Quadrix::MenuTemplates
