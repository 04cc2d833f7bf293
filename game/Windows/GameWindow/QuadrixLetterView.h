#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "game/GameplayStrategy/IQuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterStyles.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Text;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace Quadrix {

// One grid cell: bound to a cell entry, restyles itself on its notifications, forwards taps.
class QuadrixLetterView : public Engine::Component, public IQuadrixLetterView {
public:
    static constexpr double FinishedColorDuration = 0.3;
    static constexpr double ErrorInDuration = 0.1;
    static constexpr double ErrorOutDuration = 0.3;

    QuadrixLetterView() = default;
    QuadrixLetterView(const QuadrixLetterView& other);
    ~QuadrixLetterView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixLetterView>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    // Template wiring (the builder sets these once).
    void SetParts(Engine::Image& border, Engine::Image& background, Engine::Text& text,
                  Engine::Button& button);

    void Init(LetterDataPtr letter, const QuadrixLetterStyles& styles, LetterClickHandler clickHandler);
    void Disable();
    void UpdateStyle();
    void ShowError() override;
    // Where a flying letter lands (the text element) and the cell itself (for its scale).
    Engine::RectTransform& TextTransform();
    Engine::RectTransform& Transform() { return transform(); }

    const LetterDataPtr& LetterData() const { return _letterData; }
    Engine::Image* Background() const { return _background.Get(); }
    Engine::Image* Border() const { return _border.Get(); }
    Engine::Text* Label() const { return _text.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Look {
        Engine::Color background, text, border;
    };
    Look LookFor() const;
    void ApplyStyle(const Look& look, bool animated);
    void SetBaseBackground(Engine::Color color);
    // Shows the base background with the wrong-tap flash, if any, over it.
    void PaintBackground();
    void Unbind();

    Engine::Ref<Engine::Image> _border;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _button;
    LetterDataPtr _letterData;
    LetterClickHandler _clickHandler;
    QuadrixLetterStyles _styles;
    Engine::Color _mistakeColor = *Engine::Color::FromHex("#FE4445");
    std::uint64_t _stateSubscription = 0, _highlightSubscription = 0;
    std::shared_ptr<Engine::Tween::Sequence> _styleSequence, _errorSequence;
    // The background the cell's state asks for, and how far the flash covers it (0 to 1).
    Engine::Color _baseBackground;
    float _errorAmount = 0;
};

} // namespace Quadrix
