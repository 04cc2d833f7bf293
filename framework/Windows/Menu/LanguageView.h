#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

struct LanguageViewParts {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> title;
};

// One row of the content-language list: a button with the language's name.
class LanguageView final : public Engine::WithParts<Engine::Component, LanguageViewParts> {
public:
    using ClickHandler = std::function<void(const std::string& lang)>;

    LanguageView() = default;
    // The handler is given by Init on each row; button listeners are wired in Awake.
    LanguageView(const LanguageView& other) : WithParts(other), _lang(other._lang) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<LanguageView>(*this);
    }

    void SetParts(Engine::Button& button, Engine::Text& title);
    void Init(std::string lang, std::string text, ClickHandler clickHandler);
    // The content-language code of the row.
    const std::string& Lang() const { return _lang; }

protected:
    void Awake() override;

private:
    std::string _lang;
    ClickHandler _clickHandler;
};
