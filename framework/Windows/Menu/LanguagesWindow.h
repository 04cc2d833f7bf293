#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseWindow.h"
#include "framework/Windows/Menu/LanguageView.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class RectTransform;
class Text;
} // namespace Engine

namespace VxCore::Windows {

struct LanguagesWindowParts {
    Engine::Ref<Engine::Button> closeButton;
    std::vector<Engine::Ref<LanguageView>> languageViews;
    Engine::Ref<Engine::RectTransform> selector;
    Engine::Ref<Engine::Text> versionLabel;
};

// The list of content languages, with a marker on the current one. The template holds at least two
// rows; more are copied from the second one as needed.
class LanguagesWindow final : public Engine::WithParts<BaseWindow, LanguagesWindowParts> {
public:
    LanguagesWindow() = default;
    // The close callback belongs to the window it was given to.
    LanguagesWindow(const LanguagesWindow& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<LanguagesWindow>(*this);
    }

    void BindParts(const Parts& parts) { _parts = parts; }
    // Fills the list and marks the current language; closeCallback runs after the window has closed.
    void Init(WindowCallback closeCallback);
    void BackButtonActionHandler() override { Close(); }

    const std::vector<Engine::Ref<LanguageView>>& LanguageViews() const { return _parts.languageViews; }

protected:
    void Awake() override;

private:
    void ChangeLanguage(const std::string& lang);
    void UpdateSelection();
    void Close();

    WindowCallback _closeCallback;
};

} // namespace VxCore::Windows
