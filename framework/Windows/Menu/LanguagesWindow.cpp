#include "framework/Windows/Menu/LanguagesWindow.h"

#include "engine/Core/Log.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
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
GameplayStrategy::Levels::ILevelsManager* Levels() { return WindowServices::Current().levelsManager; }
} // namespace

LanguagesWindow::LanguagesWindow(const LanguagesWindow& other) : WithParts(other) {}

void LanguagesWindow::Awake() {
    if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { Close(); });
    if (_parts.versionLabel)
        _parts.versionLabel->SetText("Version " + Engine::DeviceServices::Current().device->Version());
}

void LanguagesWindow::Init(WindowCallback closeCallback) {
    _closeCallback = std::move(closeCallback);
    auto* levels = Levels();
    if (!levels) return;
    const std::vector<std::string> languages = levels->GetAvailableContentLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i >= _parts.languageViews.size()) {
            if (_parts.languageViews.size() < 2 || !_parts.languageViews[1]) {
                Engine::Log::Error("LanguagesWindow: the template needs two language "
                                   "rows to copy from");
                break;
            }
            const LanguageView& pattern = *_parts.languageViews[1];
            _parts.languageViews.emplace_back(&Engine::Instantiate(pattern, pattern.gameObject().Parent()));
        }
        if (LanguageView* row = _parts.languageViews[i].Get())
            row->Init(languages[i], Localization::Texts::Translate("lang_" + languages[i]),
                      [this](const std::string& lang) { ChangeLanguage(lang); });
    }
    if (_parts.selector) _parts.selector->gameObject().SetAsLastSibling();
    // Rows copied just now take their places before the marker reads one.
    if (!_parts.languageViews.empty() && _parts.languageViews[0])
        if (auto* stack = _parts.languageViews[0]->gameObject().Parent()->GetComponent<UI::VerticalStack>())
            stack->Layout();
    UpdateSelection();
}

void LanguagesWindow::UpdateSelection() {
    auto* levels = Levels();
    if (!levels || !_parts.selector) return;
    const std::string current = levels->GetContentLanguage();
    for (const auto& row : _parts.languageViews)
        if (row && row->Lang() == current) {
            _parts.selector->SetAnchoredPosition(row->transform().AnchoredPosition());
            return;
        }
}

void LanguagesWindow::ChangeLanguage(const std::string& lang) {
    if (auto* levels = Levels()) levels->SetContentLanguage(lang);
    UpdateSelection();
}

void LanguagesWindow::Close() { WindowManager::CloseMe(this, _closeCallback, false); }

} // namespace VxCore::Windows
