#pragma once

namespace Engine {
class GameObject;
}

namespace Quadrix {

class QuadrixGameWindow;

// Registers "QuadrixGameWindow", "ExtraLifeDialog" and "LoseDialog".
void RegisterGameWindowTemplates();

namespace GameWindowTemplates {
// The game window's screen under root, the template root that carries window (a QuadrixGameWindow
// or a class derived from it), with every part bound to it. Object names follow the fields:
// "_closeButton", "_levelLabel", "_livesView", "_hintsView", "_fieldView", "_wordsView",
// "_levelComplexityIndicator", "_winButton", "_winStepButton".
void BuildGameWindowLayout(Engine::GameObject& root, QuadrixGameWindow& window);
} // namespace GameWindowTemplates

} // namespace Quadrix
