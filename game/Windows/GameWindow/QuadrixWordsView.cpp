/*
 * Lays out the word rows in a vertical list and forwards the left and right button clicks.
 * SetWords binds words to rows in order, taking them from a pool that RowAt extends by cloning the
 * first row, and _shown marks how many are in use. Init has to come before SetWords, because a row
 * receives its copy of the click handler when it is bound.
 */
#include "game/Windows/GameWindow/QuadrixWordsView.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "game/Windows/GameWindow/QuadrixWordView.h"

namespace Quadrix {

QuadrixWordsView::QuadrixWordsView(const QuadrixWordsView& other)
    : WithParts(other), _quadrixWordStyles(other._quadrixWordStyles), _rowSpacing(other._rowSpacing) {}

void QuadrixWordsView::SetParts(Engine::RectTransform& content, QuadrixWordView& templateRow,
                                Engine::Button& leftButton, Engine::Button& rightButton) {
    _parts.content = &content;
    // The template is also row 0, so a list of one word needs no clone.
    _parts.words = {&templateRow};
    _parts.leftButton = &leftButton;
    _parts.rightButton = &rightButton;
}

void QuadrixWordsView::Awake() {
    if (auto* left = _parts.leftButton.Get())
        left->OnClick.Add([this] {
            // Read at click time, so Init may set it after Awake.
            if (_leftButtonHandler) _leftButtonHandler();
        });
    if (auto* right = _parts.rightButton.Get())
        right->OnClick.Add([this] {
            if (_rightButtonHandler) _rightButtonHandler();
        });
}

void QuadrixWordsView::Init(WordClickHandler wordClickHandler, std::function<void()> leftButtonHandler,
                            std::function<void()> rightButtonHandler) {
    _wordClickHandler = std::move(wordClickHandler);
    _leftButtonHandler = std::move(leftButtonHandler);
    _rightButtonHandler = std::move(rightButtonHandler);
}

QuadrixWordView& QuadrixWordsView::RowAt(std::size_t i) {
    // Destroyed rows are removed so that i counts live rows; one must remain to clone from.
    std::erase_if(_parts.words, [](const Engine::Ref<QuadrixWordView>& v) { return !v; });
    while (_parts.words.size() <= i) {
        const QuadrixWordView& source = *_parts.words.front();
        _parts.words.emplace_back(&Engine::Instantiate(source, source.gameObject().Parent()));
    }
    return *_parts.words[i];
}

void QuadrixWordsView::SetWords(const std::vector<WordDataPtr>& words) {
    if (_parts.words.empty()) return;
    const float rowHeight = _parts.words.front()->transform().Height();
    for (std::size_t i = 0; i < words.size(); ++i) {
        QuadrixWordView& row = RowAt(i);
        // Rows go downwards: with height 40 and spacing 8, row 2 sits at y = -96.
        row.transform().SetAnchoredPosition({0, -static_cast<float>(i) * (rowHeight + _rowSpacing)});
        row.Init(words[i], _quadrixWordStyles, _wordClickHandler);
    }
    for (std::size_t i = words.size(); i < _parts.words.size(); ++i)
        if (_parts.words[i]) _parts.words[i]->Dispose();
    _shown = words.size();
    // Row Init sets no colours, so the look is applied here once the rows are bound.
    for (std::size_t i = 0; i < _shown; ++i)
        _parts.words[i]->UpdateStyle();
}

void QuadrixWordsView::Clear() {
    for (auto& row : _parts.words)
        if (row) row->Dispose();
    _shown = 0;
}

IQuadrixWordView* QuadrixWordsView::GetWordView(const QuadrixGameplayProgressWordData& wordData) {
    // Matched by address, so an equal copy of the entry finds nothing.
    for (std::size_t i = 0; i < _shown && i < _parts.words.size(); ++i)
        if (_parts.words[i] && _parts.words[i]->WordData().get() == &wordData) return _parts.words[i].Get();
    return nullptr;
}

QuadrixWordView* QuadrixWordsView::Row(std::size_t i) const {
    return i < _shown && i < _parts.words.size() ? _parts.words[i].Get() : nullptr;
}

} // namespace Quadrix
