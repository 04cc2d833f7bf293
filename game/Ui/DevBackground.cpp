/*
 * Builds a full-size, initially transparent layer in the window and gives it the component that
 * colours it. The layer ignores taps, so it cannot block the window's controls.
 */
#include "game/Ui/DevBackground.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "framework/UI/ColorizedBackground.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::Ui {

Engine::GameObject& DevBackground(Engine::GameObject& window) {
    auto& layer = Fill(window, "ColorizedBackground");
    Panel(layer, Engine::Color::Clear()).SetRaycastTarget(false);
    layer.AddComponent<VxCore::UI::ColorizedBackground>();
    return layer;
}

} // namespace Quadrix::Ui
