#pragma once

namespace Engine {
class GameObject;
}

namespace Quadrix {

class TutorialController;
class TutorialQuadrixInfoPage;

// Registers "TutorialQuadrixGameWindow" and "HowToPlayWindow" (carrying QuadrixHowToPlayWindow).
void RegisterTutorialTemplates();

namespace TutorialTemplates {
// The tutorial overlay under parent (full screen, drawn over what is already there): block plane,
// step messages, info page and hand. Object names follow the controller's fields.
TutorialController& BuildTutorialOverlay(Engine::GameObject& parent);
// The explanation page under parent (full screen, inactive), named "_tutorialQuadrixInfoPage".
// withKeys adds the desktop's keyboard shortcuts under the rules (the menu's rules screen).
TutorialQuadrixInfoPage& BuildInfoPage(Engine::GameObject& parent, bool withKeys = false);
} // namespace TutorialTemplates

} // namespace Quadrix
