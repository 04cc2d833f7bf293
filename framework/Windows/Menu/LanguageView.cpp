#include "framework/Windows/Menu/LanguageView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Text.h"

void LanguageView::SetParts(Engine::Button& button, Engine::Text& title) {
    _parts.button = &button;
    _parts.title = &title;
}

void LanguageView::Awake() {
    if (_parts.button)
        _parts.button->OnClick.Add([this] {
            if (_clickHandler) _clickHandler(_lang);
        });
}

void LanguageView::Init(std::string lang, std::string text, ClickHandler clickHandler) {
    // Named after its language so scripts can tap a row of a list that grows at run time.
    gameObject().SetName("LanguageView_" + lang);
    _lang = std::move(lang);
    if (_parts.title) _parts.title->SetText(std::move(text));
    _clickHandler = std::move(clickHandler);
    // Spare rows of the template wait hidden until a language fills them.
    gameObject().SetActive(true);
}
