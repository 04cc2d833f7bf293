#pragma once

namespace Engine {
class GameObject;
}

namespace Quadrix::Ui {

// The development builds' coloured background of a window: a full-size layer behind the
// window's content, showing the colour set in the settings window's developer tools.
Engine::GameObject& DevBackground(Engine::GameObject& window);

} // namespace Quadrix::Ui
