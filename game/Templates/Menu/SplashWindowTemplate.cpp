/*
 * Builds the splash screen: two faint discs on the primary colour, with a logo badge and the
 * product name in front. The window component receives two canvas groups, one for the whole screen
 * and one for the icon with its name, so their opacity can be controlled separately.
 */
#include "engine/Device/DeviceServices.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Windows/Menu/SplashWindow.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {

std::unique_ptr<Engine::GameObject> BuildSplashWindow() {
    using namespace Ui;
    auto root = Engine::GameObject::Make("SplashWindow");
    WindowRoot(*root, Theme::Primary);
    auto& whole = root->AddComponent<Engine::CanvasGroup>();
    // Naming std::pair in the first entry fixes the element type, which lets the second use bare
    // braces.
    for (const auto& [at, side] : {std::pair{Engine::Vector2{-150, 300}, 260.f}, {{170, -320}, 300.f}})
        Disc(*root, "Bubble", at, side, Engine::Color::White().WithAlpha(0.06f));
    auto& icon = Node(*root, "Icon", Anchor::Center, {0, 40}, {260, 260});
    auto& iconGroup = icon.AddComponent<Engine::CanvasGroup>();
    auto& badge = Node(icon, "Badge", Anchor::Top, {0, 0}, {150, 150});
    Panel(badge, Theme::Surface, 36);
    DropShadow(badge, 14, 8);
    TileLogo(badge, "Logo", Anchor::Center, {0, 0}, 36);
    // Within the 260-unit icon box the name covers 40 to 88 from the bottom and the badge starts
    // at 110, leaving a gap of 22.
    Label(Node(icon, "Name", Anchor::Bottom, {0, 40}, {260, 48}), UpperProductName(),
          {34, Theme::TextOnPrimary, true});
    root->AddComponent<VxCore::Windows::SplashWindow>().BindParts({&whole, &iconGroup});
    return root;
}

} // namespace Quadrix::MenuTemplates
