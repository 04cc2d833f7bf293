/*
 * Lays out a square grid of letter cells from one template cell and finds cells again by letter
 * data or index. StartInit launches a coroutine that hides the content, waits until it has a
 * width, computes the cell size, then places and fills the cells and shows the content. Cells are
 * kept between grids, so _letters may hold more than are in use; _shown says how many belong to
 * the current grid, and lookups stop there.
 */
#include "game/Windows/GameWindow/QuadrixFieldView.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "game/Windows/GameWindow/QuadrixLetterView.h"

#include <algorithm>

namespace Quadrix {

// Needs n of at least 1. With limits 340, 64 and 6, n = 4 leaves (340 - 18) / 4 = 80.5, capped to
// 64, for a grid of 274; n = 6 gives cells of about 51.7 and fills the 340. The outer min keeps
// rounding from pushing the grid past its limit.
QuadrixFieldView::Layout QuadrixFieldView::ComputeLayout(std::int32_t n, float maxFieldSize,
                                                         float maxCellSize, float space) {
    const float gaps = space * static_cast<float>(n - 1);
    const float cell = std::min((maxFieldSize - gaps) / static_cast<float>(n), maxCellSize);
    return {cell, std::min(maxFieldSize, cell * static_cast<float>(n) + gaps)};
}

// The copied references still point at the original's objects until RemapReferences runs. _shown
// and _cellSize are not carried over; InitRoutine sets them.
QuadrixFieldView::QuadrixFieldView(const QuadrixFieldView& other)
    : Component(other), _content(other._content), _contentCanvasGroup(other._contentCanvasGroup),
      _letters(other._letters), _QuadrixLetterStyles(other._QuadrixLetterStyles),
      _maxFieldSize(other._maxFieldSize), _maxCellSize(other._maxCellSize), _space(other._space) {}

// A new reference member has to be added here as well as in the copy constructor, or a clone would
// go on driving the original's objects.
void QuadrixFieldView::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_content);
    ctx.Remap(_contentCanvasGroup);
    ctx.Remap(_letters);
}

void QuadrixFieldView::SetParts(Engine::RectTransform& content, Engine::CanvasGroup& contentCanvasGroup,
                                QuadrixLetterView& templateCell) {
    _content = &content;
    _contentCanvasGroup = &contentCanvasGroup;
    _letters = {&templateCell};
}

void QuadrixFieldView::SetSizes(float maxFieldSize, float maxCellSize, float space) {
    _maxFieldSize = maxFieldSize;
    _maxCellSize = maxCellSize;
    _space = space;
}

void QuadrixFieldView::StartInit(std::vector<LetterDataPtr> letters, std::int32_t fieldSize, bool,
                                 LetterClickHandler letterClickHandler) {
    // Stopping the earlier routine first keeps two of them from filling the same cells when a new
    // grid arrives while the old one is still waiting.
    Engine::StopRoutines(*this);
    Engine::StartRoutine(*this, InitRoutine(std::move(letters), fieldSize, std::move(letterClickHandler)));
}

// Drops references to destroyed cells, then clones the first one until index i exists: with one
// cell, i = 2 makes two clones. At least one live cell must remain to clone from.
QuadrixLetterView& QuadrixFieldView::CellViewAt(std::size_t i) {
    std::erase_if(_letters, [](const Engine::Ref<QuadrixLetterView>& v) { return !v; });
    while (_letters.size() <= i) {
        const QuadrixLetterView& source = *_letters.front();
        _letters.emplace_back(&Engine::Instantiate(source, source.gameObject().Parent()));
    }
    return *_letters[i];
}

// Parameters are taken by value because the coroutine outlives the call to StartInit; references
// could dangle after the first suspension.
Engine::Routine QuadrixFieldView::InitRoutine(std::vector<LetterDataPtr> letters, std::int32_t fieldSize,
                                              LetterClickHandler letterClickHandler) {
    if (!_content || _letters.empty() || fieldSize < 1) co_return;
    if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(0);
    // The content can be destroyed while the routine is suspended, so it is tested each frame and
    // once more after the loop, which may have ended for that reason.
    while (_content && _content->Width() <= 0)
        co_await Engine::NextFrame{};
    if (!_content) co_return;

    const auto [cell, grid] = ComputeLayout(fieldSize, _maxFieldSize, _maxCellSize, _space);
    _cellSize = cell;
    _content->SetSize({grid, grid});
    // Cells are scaled rather than resized, so text and corners shrink with them: a 51.7 cell from
    // a 64 template gets a scale of about 0.81. The minimum of 1 prevents division by zero.
    const float templateWidth = std::max(1.f, _letters.front()->transform().Width());
    const float step = cell + _space;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        QuadrixLetterView& view = CellViewAt(i);
        // Letters are in row order: with fieldSize 5, index 7 gives column 2, row 1.
        const auto column = static_cast<float>(static_cast<std::int32_t>(i) % fieldSize);
        const auto row = static_cast<float>(static_cast<std::int32_t>(i) / fieldSize);
        view.transform().SetAnchoredPosition({column * step, -row * step});
        view.transform().SetLocalScale(cell / templateWidth);
        view.Init(letters[i], _QuadrixLetterStyles, letterClickHandler);
    }
    _shown = letters.size();
    // Cells left over from a larger grid are disabled, not destroyed, so a later grid can reuse
    // them.
    for (std::size_t i = letters.size(); i < _letters.size(); ++i)
        if (_letters[i]) _letters[i]->Disable();
    // A separate pass, so styles are updated only when all cells hold their new data.
    for (std::size_t i = 0; i < _shown; ++i)
        _letters[i]->UpdateStyle();
    if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(1);
}

// Matches by address, so an equal letter held in another object is not found. Leftover cells past
// _shown are skipped.
IQuadrixLetterView* QuadrixFieldView::GetLetterView(const QuadrixGameplayProgressLetterData& letterData) {
    for (std::size_t i = 0; i < _shown && i < _letters.size(); ++i)
        if (_letters[i] && _letters[i]->LetterData().get() == &letterData) return _letters[i].Get();
    return nullptr;
}

QuadrixLetterView* QuadrixFieldView::CellView(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _shown ||
        static_cast<std::size_t>(index) >= _letters.size())
        return nullptr;
    return _letters[index].Get();
}

// The copy is created beside the original under the same parent, and the deleter given to GridCopy
// removes it through Engine::Destroy. The result is empty when the content is gone, so check it
// before use.
GridCopy QuadrixFieldView::GetFieldCopy() {
    if (!_content) return {};
    Engine::GameObject& content = _content->gameObject();
    return GridCopy(Engine::Instantiate(content, content.Parent()),
                    [](Engine::Object& copy) { Engine::Destroy(static_cast<Engine::GameObject&>(copy)); });
}

void QuadrixFieldView::DoFinalAnimation(Engine::Tween::Sequence&, double) {}

} // namespace Quadrix
