/*
 * Binds a grid cell to one letter entry and keeps its colours in step with it. Both of the entry's
 * notifications lead to UpdateStyle, which derives a Look from state and highlight and has
 * ApplyStyle set it at once or tween it. The background is split into _baseBackground and
 * _errorAmount, so the state colour and the error flash can change independently while
 * PaintBackground mixes them.
 */
#include "game/Windows/GameWindow/QuadrixLetterView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Tween/Tween.h"
#include "game/GameplayStrategy/TextCase.h"

namespace Quadrix {

// The entry, subscription ids, click handler and sequences stay behind, so a clone starts unbound
// and needs its own Init. Sharing the entry and ids would let the clone's Unbind remove the
// source's subscriptions.
QuadrixLetterView::QuadrixLetterView(const QuadrixLetterView& other)
    : WithParts(other), _styles(other._styles), _mistakeColor(other._mistakeColor),
      _baseBackground(other._baseBackground) {}

QuadrixLetterView::~QuadrixLetterView() { Unbind(); }

void QuadrixLetterView::SetParts(Engine::Image& border, Engine::Image& background, Engine::Text& text,
                                 Engine::Button& button) {
    _parts.border = &border;
    _parts.background = &background;
    _parts.text = &text;
    _parts.button = &button;
}

void QuadrixLetterView::Awake() {
    if (auto* button = _parts.button.Get()) {
        // The handler and entry are read at click time, so this one subscription serves later Init
        // calls too, and taps on an unbound cell do nothing.
        button->OnClick.Add([this] {
            if (_clickHandler && _letterData) _clickHandler(_letterData, this);
        });
    }
}

void QuadrixLetterView::OnDestroy() { Unbind(); }

void QuadrixLetterView::Unbind() {
    // The subscribed lambdas capture this, so they must be gone before the view is. Clearing the
    // entry below makes a second call a no-op, as when OnDestroy is followed by the destructor.
    if (!_letterData) return;
    _letterData->OnStateChanged.Remove(_stateSubscription);
    _letterData->OnHighlightingStateChanged.Remove(_highlightSubscription);
    _letterData = nullptr;
}

// The letter must not be null. No colours are set here, so the cell keeps its old look until
// UpdateStyle runs, by a direct call or a notification.
void QuadrixLetterView::Init(LetterDataPtr letter, const QuadrixLetterStyles& styles,
                             LetterClickHandler clickHandler) {
    Unbind();
    _letterData = std::move(letter);
    _stateSubscription = _letterData->OnStateChanged.Add([this] { UpdateStyle(); });
    _highlightSubscription = _letterData->OnHighlightingStateChanged.Add([this] { UpdateStyle(); });
    _clickHandler = std::move(clickHandler);
    _styles = styles;
    if (auto* text = _parts.text.Get()) {
        std::string shown;
        AppendUtf8(shown, _letterData->Letter);
        text->SetText(shown);
    }
    gameObject().SetActive(true);
}

void QuadrixLetterView::Disable() { gameObject().SetActive(false); }

Engine::RectTransform& QuadrixLetterView::TextTransform() {
    return _parts.text ? _parts.text->transform() : transform();
}

QuadrixLetterView::Look QuadrixLetterView::LookFor() const {
    Look look{_styles.NormalStyle.BackgroundColor, _styles.NormalStyle.TextColor, {}};
    const auto* own = _letterData->FirstLetterStyle;
    switch (_letterData->State()) {
    case LetterState::Normal:
        break;
    case LetterState::Finished:
        look = {_styles.CompletedStyle.BackgroundColor, _styles.CompletedStyle.TextColor, {}};
        break;
    case LetterState::FirstLetter:
        if (own) look = {own->TransparentMainColor, own->MainColor, {}};
        break;
    case LetterState::FirstLetterSelected:
        look = {Engine::Color::White(), own ? own->MainColor : _styles.NormalStyle.TextColor, {}};
        break;
    case LetterState::FirstLetterFinished:
        look = {_styles.FirstLetterCompletedStyle.BackgroundColor,
                _styles.FirstLetterCompletedStyle.TextColor,
                {}};
        break;
    }
    // The border matches the background unless there is a highlight. A highlighted Normal cell
    // gets MainColor on the border and LightColor behind the letter, while a highlighted
    // FirstLetterSelected cell changes its border only and stays white.
    look.border = look.background;
    if (const auto* highlight = _letterData->HighlightingStyle()) {
        look.border = highlight->MainColor;
        if (_letterData->State() != LetterState::FirstLetterSelected) look.background = highlight->LightColor;
    }
    return look;
}

void QuadrixLetterView::UpdateStyle() {
    if (!_letterData) return;
    ApplyStyle(LookFor(), _letterData->State() == LetterState::FirstLetterFinished);
}

void QuadrixLetterView::ApplyStyle(const Look& look, bool animated) {
    // A fade still running would keep writing its colours over the new look, so it is stopped
    // before either path.
    if (_styleSequence) _styleSequence->Kill();
    _styleSequence = nullptr;
    auto* text = _parts.text.Get();
    auto* border = _parts.border.Get();
    if (!animated) {
        SetBaseBackground(look.background);
        if (text) text->SetColor(look.text);
        if (border) border->SetColor(look.border);
        return;
    }
    _styleSequence = Engine::Tween::Sequence::Create();
    _styleSequence->SetOwner(*this);
    const auto colorTween = [](Engine::Ref<Engine::Graphic> graphic, Engine::Color end) {
        return Engine::Tween::To([graphic] { return graphic ? graphic->Color() : Engine::Color{}; },
                                 [graphic](Engine::Color c) {
                                     if (graphic) graphic->SetColor(c);
                                 },
                                 end, FinishedColorDuration);
    };
    // Tweens the stored base colour, not the image's current one, which may contain part of an
    // error flash.
    if (_parts.background)
        _styleSequence->Insert(0, Engine::Tween::To([this] { return _baseBackground; },
                                                    [this](Engine::Color c) { SetBaseBackground(c); },
                                                    look.background, FinishedColorDuration));
    if (text) _styleSequence->Insert(0, colorTween(text, look.text));
    if (border) _styleSequence->Insert(0, colorTween(border, look.border));
}

void QuadrixLetterView::SetBaseBackground(Engine::Color color) {
    _baseBackground = color;
    PaintBackground();
}

void QuadrixLetterView::PaintBackground() {
    // Amount 0 gives the plain base colour, 1 the plain mistake colour, and 0.25 a quarter of the
    // way between.
    if (auto* background = _parts.background.Get())
        background->SetColor(Engine::Color::Lerp(_baseBackground, _mistakeColor, _errorAmount));
}

void QuadrixLetterView::ShowError() {
    if (!_parts.background) return;
    // A new error replaces a flash in progress; _errorAmount is not reset, so the background does
    // not jump back to the base colour first.
    if (_errorSequence) _errorSequence->Kill();
    // The flash lies over whatever the cell's state shows, so a selection that changes while
    // it runs is where it ends, not the colour the cell had when it began.
    const auto getter = [this] { return _errorAmount; };
    const auto setter = [this](float amount) {
        _errorAmount = amount;
        PaintBackground();
    };
    _errorSequence = Engine::Tween::Sequence::Create();
    _errorSequence->SetOwner(*this);
    _errorSequence->Append(Engine::Tween::To(getter, setter, 1.f, ErrorInDuration));
    _errorSequence->Append(Engine::Tween::To(getter, setter, 0.f, ErrorOutDuration));
}

} // namespace Quadrix
