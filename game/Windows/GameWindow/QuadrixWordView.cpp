/*
 * Shows a word as a list row and sends its letters flying to grid cells. Init binds the row to a
 * word entry whose state notification leads to UpdateStyle, and Unbind ends that binding. For a
 * flight, GetLettersCopies lays duplicates of the letters over the label, Fly waits a frame for
 * the layout, then DIsableLettersCopiesGroup frees them and tweens carry them to the cells. The
 * copies are kept and reused by later flights.
 */
#include "game/Windows/GameWindow/QuadrixWordView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/HorizontalLayoutGroup.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Tween/Tween.h"
#include "game/GameplayStrategy/TextCase.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"

namespace Quadrix {

// The entry, subscription id and click handler are left out, so a clone is unbound until its own
// Init.
QuadrixWordView::QuadrixWordView(const QuadrixWordView& other)
    : Component(other), _button(other._button), _background(other._background), _text(other._text),
      _crossOut(other._crossOut), _lettersCopiesGroup(other._lettersCopiesGroup),
      _letterCopyTemplate(other._letterCopyTemplate), _lettersCopies(other._lettersCopies),
      _styles(other._styles) {}

QuadrixWordView::~QuadrixWordView() { Unbind(); }

// The copy constructor leaves these Refs pointing at the source's objects. A Ref to a part added
// to the class belongs in both places, or a clone would go on changing the source row.
void QuadrixWordView::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_button);
    ctx.Remap(_background);
    ctx.Remap(_text);
    ctx.Remap(_crossOut);
    ctx.Remap(_lettersCopiesGroup);
    ctx.Remap(_letterCopyTemplate);
    ctx.Remap(_lettersCopies);
}

void QuadrixWordView::SetParts(const Parts& parts) {
    _button = parts.Button;
    _background = parts.Background;
    _text = parts.Text;
    _crossOut = parts.CrossOut;
    _lettersCopiesGroup = parts.LettersCopiesGroup;
    _letterCopyTemplate = parts.LetterCopyTemplate;
}

void QuadrixWordView::Awake() {
    if (auto* button = _button.Get()) {
        button->OnClick.Add([this] {
            if (_clickHandler && _wordData) _clickHandler(_wordData, this);
        });
    }
}

void QuadrixWordView::OnDestroy() { Unbind(); }

void QuadrixWordView::Unbind() {
    if (!_wordData) return;
    _wordData->OnStateChanged.Remove(_stateSubscription);
    _wordData = nullptr;
    // Dropping the handler here means Init must unbind before it stores the new one.
    _clickHandler = nullptr;
}

// The data must not be null. The row is not restyled here; call UpdateStyle afterwards, as the
// words list does once its rows are bound.
void QuadrixWordView::Init(WordDataPtr data, const QuadrixWordStyles& styles,
                           WordClickHandler wordClickHandler) {
    Unbind();
    _wordData = std::move(data);
    _stateSubscription = _wordData->OnStateChanged.Add([this] { UpdateStyle(); });
    _styles = styles;
    _clickHandler = std::move(wordClickHandler);
    if (auto* text = _text.Get()) text->SetText(_wordData->Word);
    gameObject().SetActive(true);
}

void QuadrixWordView::Dispose() {
    gameObject().SetActive(false);
    // The copies have active flags of their own, so a row disposed mid-flight would otherwise
    // leave them switched on for its next word.
    for (auto& copy : _lettersCopies)
        if (copy) copy->gameObject().SetActive(false);
    Unbind();
}

void QuadrixWordView::UpdateStyle() {
    if (!_wordData) return;
    switch (_wordData->State()) {
    case WordState::Normal:
        return ApplyStyle(_styles.NormalStyle);
    case WordState::Selected:
        return ApplyStyle(_styles.HighlightedStyle);
    case WordState::Finished:
        return ApplyStyle(_styles.CompletedStyle);
    }
}

void QuadrixWordView::ApplyStyle(const QuadrixWordStyle& style) {
    const auto* firstLetter = _wordData->FirstLetterStyle;
    // A style that asks for the first letter's colour falls back to its BackgroundColor when the
    // word has no FirstLetterStyle.
    if (auto* background = _background.Get())
        background->SetColor(style.ColorFromFirstLetter && firstLetter ? firstLetter->MainColor
                                                                       : style.BackgroundColor);
    if (auto* text = _text.Get()) text->SetColor(style.TextColor);
    if (auto* crossOut = _crossOut.Get()) crossOut->SetActive(style.CrossOut);
    // Set for each style, so a row leaving the default highlighted style returns from 1.08 to 1.
    transform().SetLocalScale({style.Scale, style.Scale, 1});
}

bool QuadrixWordView::CrossedOut() const { return _crossOut && _crossOut->ActiveSelf(); }

std::vector<Engine::Ref<Engine::RectTransform>> QuadrixWordView::GetLettersCopies() {
    std::vector<Engine::Ref<Engine::RectTransform>> result;
    auto* source = _letterCopyTemplate.Get();
    if (!source || !_text) return result;
    // Decoded to code points, so a letter of several UTF-8 bytes still gets a single copy.
    const std::u32string letters = DecodeUtf8(_text->GetText());
    // Dead entries go first, since the loops below dereference by index without a check.
    std::erase_if(_lettersCopies, [](const Engine::Ref<Engine::Text>& c) { return !c; });
    for (std::size_t k = 0; k < letters.size(); ++k) {
        // Copies are pooled. After a five-letter word, a three-letter one reuses copies 0 to 2,
        // and the loop further down hides 3 and 4.
        if (k == _lettersCopies.size())
            _lettersCopies.emplace_back(&Engine::Instantiate(*source, source->gameObject().Parent()));
        Engine::Text& copy = *_lettersCopies[k];
        copy.gameObject().SetActive(true);
        // An earlier flight may have left the copy at landing scale.
        copy.transform().SetLocalScale(1);
        std::string letter;
        AppendUtf8(letter, letters[k]);
        copy.SetText(letter);
        // Copies stand exactly over the row's own letters until they take off.
        copy.SetColor(_text->Color());
        copy.SetFontSize(_text->FontSize());
        result.emplace_back(&copy.transform());
    }
    for (std::size_t k = letters.size(); k < _lettersCopies.size(); ++k)
        _lettersCopies[k]->gameObject().SetActive(false);
    if (auto* group = _lettersCopiesGroup.Get()) {
        // The last flight switched the group off, so it is switched on again to line the copies
        // up.
        group->SetEnabled(true);
        group->Rebuild();
    }
    return result;
}

void QuadrixWordView::DIsableLettersCopiesGroup() {
    // A layout pass would compete with the flight tweens for the copies' positions.
    if (auto* group = _lettersCopiesGroup.Get()) group->SetEnabled(false);
    // In flight the letters wear their first letter's colour, which reads well over the light grid.
    const auto* style = _wordData ? _wordData->FirstLetterStyle : nullptr;
    if (!style) return;
    for (auto& copy : _lettersCopies)
        if (copy && copy->gameObject().ActiveSelf()) copy->SetColor(style->MainColor);
}

void QuadrixWordView::FlyLetters(const std::vector<IQuadrixLetterView*>& cells, LetterFlight::Landed landed,
                                 std::function<void()> allLanded) {
    std::vector<Engine::Ref<QuadrixLetterView>> targets;
    // A cell that is not a QuadrixLetterView becomes an empty Ref instead of being dropped, so
    // index i still pairs a letter with its cell.
    for (auto* cell : cells)
        targets.emplace_back(dynamic_cast<QuadrixLetterView*>(cell));
    Engine::StartRoutine(
        *this, Fly(GetLettersCopies(), std::move(targets), std::move(landed), std::move(allLanded)));
}

Engine::Routine QuadrixWordView::Fly(std::vector<Engine::Ref<Engine::RectTransform>> copies,
                                     std::vector<Engine::Ref<QuadrixLetterView>> cells,
                                     LetterFlight::Landed landed, std::function<void()> allLanded) {
    // Kept to notice a rebind or Dispose during the wait; after either, _wordData no longer
    // matches it.
    const WordDataPtr word = _wordData;
    // The copies line up over the word in this frame's layout, then take off.
    co_await Engine::NextFrame{};
    // Rebound meanwhile: the layout belongs to the row's new word.
    if (_wordData == word) DIsableLettersCopiesGroup();
    // The count comes from the cells, so it includes those the loop below skips for want of a
    // copy; hence the bounds check before hiding one.
    auto sequence = LetterFlight::Schedule(
        cells.size(),
        [copies, landed](std::size_t i) {
            if (i < copies.size() && copies[i]) copies[i]->gameObject().SetActive(false);
            landed(i);
        },
        std::move(allLanded));
    sequence->SetOwner(*this);
    for (std::size_t i = 0; i < cells.size() && i < copies.size(); ++i) {
        const Engine::Ref<Engine::RectTransform> copy = copies[i];
        QuadrixLetterView* cell = cells[i].Get();
        if (!copy || !cell) continue;
        const double start = LetterFlight::TakeOff(i);
        const Engine::Vector2 target = cell->TextTransform().Position();
        // A cell at scale 1 receives its letter at 1.47, one at 0.5 at 0.735.
        const float scale = LandingScale * cell->Transform().LocalScale().x;
        auto move = Engine::Tween::To([copy] { return copy ? copy->Position() : Engine::Vector2{}; },
                                      [copy](Engine::Vector2 p) {
                                          if (copy) copy->SetPosition(p);
                                      },
                                      target, LetterFlight::Duration);
        move->SetEase(Engine::Tween::Ease::InOutCubic());
        sequence->Insert(start, move);
        sequence->Insert(start,
                         Engine::Tween::To([copy] { return copy ? copy->LocalScale() : Engine::Vector3{}; },
                                           [copy](Engine::Vector3 s) {
                                               if (copy) copy->SetLocalScale(s);
                                           },
                                           Engine::Vector3{scale, scale, 1}, LetterFlight::Duration));
    }
}

} // namespace Quadrix
