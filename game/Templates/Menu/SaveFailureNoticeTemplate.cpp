/*
 * Builds the object tree of the save failure notice: a full-screen root that lets input through,
 * with a hidden pill holding an empty label. The pill and label are handed to the component on the
 * root.
 */
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "framework/UI/SaveFailureNotice.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {

// A slim pill at the foot of the screen, above every window; it never takes a tap.
std::unique_ptr<Engine::GameObject> BuildSaveFailureNotice() {
    using namespace Ui;
    auto root = Engine::GameObject::Make("SaveFailureNotice");
    root->transform().Stretch();
    auto& group = root->AddComponent<Engine::CanvasGroup>();
    // The root stretches over the whole screen, so blocking raycasts here would swallow taps meant
    // for the windows below.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& pill = Node(*root, "_notice", Anchor::Bottom, {0, 6}, {320, 28});
    Panel(pill, Theme::Danger, 14);
    auto& label = LabelChild(pill, "_saveFailureLabel", "", {Theme::SmallSize, Engine::Color::White(), true});
    // Only the pill is hidden; the root that carries the component stays active.
    pill.SetActive(false);
    root->AddComponent<VxCore::UI::SaveFailureNotice>().BindParts(pill, label);
    return root;
}

} // namespace Quadrix::MenuTemplates
