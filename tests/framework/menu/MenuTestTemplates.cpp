/*
 * Builds the object trees behind the main, settings and languages windows and registers a builder
 * for each. A builder makes the root, adds named children, collects pointers to their components
 * in a Parts struct and binds that to the window component last, when everything it points to
 * exists. Tests find the same children by name, so a name changed here must change in the tests
 * too.
 */
#include "tests/framework/PlainGiftBar.h"
#include "tests/framework/menu/MenuWindowsTestBase.h"

using namespace VxCore::Windows;
using Engine::GameObject;

namespace {

Engine::Text& MakeText(GameObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<Engine::Text>();
}

// The knob starts on the off mark at x -10, and the on mark is at x 10. Tests tell the state of a
// switch from the knob's x alone, so these numbers and theirs must agree.
VxCore::UI::Switcher& MakeSwitch(GameObject& parent, const std::string& name) {
    auto& root = parent.AddChild(name);
    auto& track = root.AddComponent<Engine::Image>();
    auto& on = root.AddChild("On");
    on.transform().SetAnchoredPosition({10, 0});
    auto& off = root.AddChild("Off");
    off.transform().SetAnchoredPosition({-10, 0});
    auto& knob = root.AddChild("Pointer");
    knob.transform().SetAnchoredPosition({-10, 0});
    auto& switcher = root.AddComponent<VxCore::UI::Switcher>();
    switcher.BindParts(
        {&knob.transform(), &on.transform(), &off.transform(), &track, {0, 1, 0, 1}, {1, 1, 1, 1}});
    return switcher;
}

// Works for a component type that has SetInputField. The plain input sits on the same object as
// the wrapper, so a test can find it under the field's name and submit text to it.
template <typename Field> Field& MakeField(GameObject& parent, const std::string& name) {
    auto& object = parent.AddChild(name);
    auto& input = object.AddComponent<Engine::InputField>();
    auto& field = object.AddComponent<Field>();
    field.SetInputField(input);
    return field;
}

// Parts holds plain pointers into the tree; ownership stays with the root, which goes to the
// caller.
std::unique_ptr<GameObject> MainTemplate() {
    auto root = GameObject::Make("MainWindow");
    MainWindow::Parts parts;
    parts.settingsButton = &MenuTestScene::MakeButton(*root, "_settingsButton");
    parts.playButton = &MenuTestScene::MakeButton(*root, "_playButton");
    parts.appName = &MakeText(*root, "_appName");
    parts.level = &MakeText(*root, "_level");
    parts.giftProgressView = &AddPlainGiftBar(root->AddChild("_giftProgressView"));
    root->AddComponent<MainWindow>().BindParts(parts);
    return root;
}

std::unique_ptr<GameObject> SettingsTemplate() {
    auto root = GameObject::Make("SettingsWindow");
    SettingsWindow::Parts p;
    // Each pair joins the address of a Parts pointer with an object name, so one pass creates the
    // button and stores it. The first pair is spelled out because the element type is deduced from
    // it; the bare braces after it convert to that type.
    for (auto [ref, name] : {std::pair{&p.closeButton, "_closeButton"},
                             {&p.vibrationButton, "_vibrationButton"},
                             {&p.termsButton, "_termsButton"},
                             {&p.privacyButton, "_privacyButton"},
                             {&p.supportButton, "_supportButton"},
                             {&p.deleteButton, "_deleteButton"},
                             {&p.langButton, "_langButton"},
                             {&p.howToPlayButton, "_howToPlayButton"},
                             {&p.noAdsButton, "_noAdsButton"},
                             {&p.maxDebugger, "_maxDebugger"},
                             {&p.addHintsButton, "_addHintsButton"},
                             {&p.resetConsentButton, "_resetConsentButton"}})
        *ref = &MenuTestScene::MakeButton(*root, name);
    p.vibrationSwitcher = &MakeSwitch(*root, "_vibrationSwitcher");
    p.noAdsSwitcher = &MakeSwitch(*root, "_noAdsSwitcher");
    p.langLabel = &MakeText(*root, "_langLabel");
    p.versionLabel = &MakeText(*root, "_versionLabel");
    p.currentLevelInputField = &MakeField<VxCore::UI::IntInputField>(*root, "_currentLevelInputField");
    p.backgroundColorInputField =
        &MakeField<VxCore::UI::ColorInputField>(*root, "_backgroundColorInputField");
    root->AddComponent<SettingsWindow>().BindParts(p);
    return root;
}

// Both rows get the same name here. The explicit size gives the languages test something to
// compare when the window copies a row.
LanguageView& MakeRow(GameObject& list) {
    auto& row = list.AddChild("LanguageView");
    row.transform().SetSizeDelta({300, 50});
    auto& view = row.AddComponent<LanguageView>();
    // C++ leaves the order of argument evaluation open, so _button and _title may be added either
    // way round. Nothing should rely on their sibling order; look them up by name.
    view.SetParts(MenuTestScene::MakeButton(row, "_button"), MakeText(row, "_title"));
    return view;
}

std::unique_ptr<GameObject> LanguagesTemplate() {
    auto root = GameObject::Make("LanguagesWindow");
    LanguagesWindow::Parts parts;
    parts.closeButton = &MenuTestScene::MakeButton(*root, "_closeButton");
    auto& list = root->AddChild("List");
    list.AddComponent<VxCore::UI::VerticalStack>().SetSpacing(10);
    auto& selector = list.AddChild("_selector");
    // The marker shares the list with the rows so that it can take over a row's position. It must
    // stay out of the layout, or the stack would give it a slot of its own.
    selector.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    // Braced lists are evaluated left to right, so the views are stored in the order their rows
    // join the list.
    parts.languageViews = {&MakeRow(list), &MakeRow(list)};
    parts.selector = &selector.transform();
    parts.versionLabel = &MakeText(*root, "_versionLabel");
    root->AddComponent<LanguagesWindow>().BindParts(parts);
    return root;
}

} // namespace

// Passes the builder functions and not finished trees. The names are the ones the tests expect to
// see on the window stack.
void MenuWindowsTestBase::RegisterTemplates() {
    Engine::Resources::Register("MainWindow", MainTemplate);
    Engine::Resources::Register("SettingsWindow", SettingsTemplate);
    Engine::Resources::Register("LanguagesWindow", LanguagesTemplate);
}
