#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "framework/UI/DevBanner.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {

// A small ribbon at the top edge, above every window, marking a development build; it never
// takes a tap.
std::unique_ptr<Engine::GameObject> BuildDevBanner() {
    using namespace Ui;
    auto root = Engine::GameObject::Make("DevBanner");
    root->transform().Stretch();
    auto& group = root->AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& ribbon = Node(*root, "_banner", Anchor::Top, {0, 0}, {56, 18});
    Panel(ribbon, Theme::Danger.WithAlpha(0.9f), 6);
    LabelChild(ribbon, "Label", "DEV", {12, Engine::Color::White(), true});
    root->AddComponent<DevBanner>().SetBanner(ribbon);
    return root;
}

} // namespace Quadrix::MenuTemplates
