/*
 * Lists the content languages the levels manager offers and lets the player pick one. Init fills
 * the template's rows, copies more when there are too few, then lays them out and places the
 * marker. A tap on a row sets the language in the manager and moves the marker; the window stays
 * open until it is closed.
 */
#include "framework/Windows/Menu/LanguagesWindow.h"

#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/Localization/Texts.h"
#include "framework/UI/VerticalStack.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

namespace VxCore::Windows {
namespace {
// Looked up at each use and null when no levels manager is set, so each caller tests it.
GameplayStrategy::Levels::ILevelsManager* Levels() { return WindowServices::Current().levelsManager; }
} // namespace

LanguagesWindow::LanguagesWindow(const LanguagesWindow& other)
    : BaseWindow(other), _closeButton(other._closeButton), _languageViews(other._languageViews),
      _selector(other._selector), _versionLabel(other._versionLabel) {}

void LanguagesWindow::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_closeButton);
    ctx.Remap(_languageViews);
    ctx.Remap(_selector);
    ctx.Remap(_versionLabel);
}

void LanguagesWindow::BindParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _languageViews = parts.languageViews;
    _selector = parts.selector;
    _versionLabel = parts.versionLabel;
}

void LanguagesWindow::Awake() {
    if (_closeButton) _closeButton->OnClick.Add([this] { Close(); });
    if (_versionLabel)
        _versionLabel->SetText("Version " + Engine::DeviceServices::Current().device->Version());
}

void LanguagesWindow::Init(WindowCallback closeCallback) {
    // Stored before the levels check, so the callback is kept even when there is no list to fill.
    _closeCallback = std::move(closeCallback);
    auto* levels = Levels();
    if (!levels) return;
    const std::vector<std::string> languages = levels->GetAvailableContentLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // With two template rows and five languages, indices 0 and 1 use the template's rows and 2
        // to 4 are copied. Copies join _languageViews, so a later Init on the same window fills
        // them again instead of copying more.
        if (i >= _languageViews.size()) {
            if (_languageViews.size() < 2 || !_languageViews[1]) {
                Engine::Log::Error("LanguagesWindow: the template needs two language "
                                   "rows to copy from");
                // Rows filled so far stay usable, and the marker is still placed below.
                break;
            }
            const LanguageView& pattern = *_languageViews[1];
            // The copy starts with no click handler, as LanguageView's copy constructor leaves it
            // out; the row's Init below supplies it with the language and the text.
            _languageViews.emplace_back(&Engine::Instantiate(pattern, pattern.gameObject().Parent()));
        }
        if (LanguageView* row = _languageViews[i].Get())
            row->Init(languages[i], Localization::Texts::Translate("lang_" + languages[i]),
                      [this](const std::string& lang) { ChangeLanguage(lang); });
    }
    // New rows may have been added after the marker among its siblings, so it is moved to the end
    // again.
    if (_selector) _selector->gameObject().SetAsLastSibling();
    // Rows copied just now take their places before the marker reads one.
    if (!_languageViews.empty() && _languageViews[0])
        if (auto* stack = _languageViews[0]->gameObject().Parent()->GetComponent<UI::VerticalStack>())
            stack->Layout();
    UpdateSelection();
}

void LanguagesWindow::UpdateSelection() {
    auto* levels = Levels();
    if (!levels || !_selector) return;
    const std::string current = levels->GetContentLanguage();
    // When no row has the current language, the marker stays where it was.
    for (const auto& row : _languageViews)
        if (row && row->Lang() == current) {
            _selector->SetAnchoredPosition(row->transform().AnchoredPosition());
            return;
        }
}

void LanguagesWindow::ChangeLanguage(const std::string& lang) {
    if (auto* levels = Levels()) levels->SetContentLanguage(lang);
    // The marker follows what the manager now reports, not the tapped row, so it shows the
    // language really in force.
    UpdateSelection();
}

void LanguagesWindow::Close() { WindowManager::CloseMe(this, _closeCallback, false); }

} // namespace VxCore::Windows
