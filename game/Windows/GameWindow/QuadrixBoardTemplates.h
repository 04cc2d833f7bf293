#pragma once

namespace Engine {
class GameObject;
}

namespace Quadrix {

class QuadrixFieldView;
class QuadrixWordsView;
class QuadrixLevelComplexityIndicator;

// Builders of the board views for a game window template: each creates its view (with its template
// cell or row) under the given parent, anchored at the parent's top centre; the window moves it.
// Object names follow the window's fields: "_fieldView", "_wordsView", "_levelComplexityIndicator".
namespace QuadrixBoardTemplates {

// The grid: 340 units wide at most, cells of at most 64 with 6 between them.
QuadrixFieldView& BuildFieldView(Engine::GameObject& parent);
// The words list: rows stacked downwards between the previous and next buttons.
QuadrixWordsView& BuildWordsView(Engine::GameObject& parent);
QuadrixLevelComplexityIndicator& BuildLevelComplexityIndicator(Engine::GameObject& parent);

} // namespace QuadrixBoardTemplates
} // namespace Quadrix
