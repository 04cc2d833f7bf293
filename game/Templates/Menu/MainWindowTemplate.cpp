/*
 * Builds the main window: a settings button, the logo and product name, a card with the level and
 * the gift bar, and the play button. The background and decoration go straight under the root and
 * fill the screen, while the controls go into the safe area content. The parts the window has to
 * update or listen to are collected by pointer and bound in one step at the end.
 */
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Gifts/GiftProgressView.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/DevBackground.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;
using Engine::Color;

// The gift bar of the main window: a rounded track with its fill and count, the present at its end.
VxCore::Gifts::GiftProgressView& GiftBar(Engine::GameObject& parent) {
    // Designated initializers must follow the order in which GiftBarLook declares its fields, so a
    // new entry has to go in at its declared place. Fields not named here keep their defaults.
    const GiftBarLook look{.track = Theme::SurfaceMuted,
                           // Light enough for the count drawn across it to stay readable.
                           .fill = Color{0.655f, 0.635f, 0.969f},
                           .corner = 11,
                           .label = {Theme::SmallSize, Theme::Text, true},
                           .labelText = "x_of_y",
                           .placeAnchor = Anchor::Right,
                           .placeOffset = {36, 0},
                           .placeSize = {44, 44},
                           .shadow = Theme::Shadow,
                           .shadowCorner = 22,
                           .boxInset = 4,
                           .box = Theme::Accent,
                           .boxCorner = 8,
                           .awardLabel = {Theme::BodySize, Theme::Text, true},
                           .centre = {0, 0}};
    // Ui:: picks the kit's general builder over this function of the same name, which just
    // supplies the look. The bar is shifted 22 to the left to make room for the present, which
    // sticks out 36 past the track's right end.
    return Ui::GiftBar(parent, Anchor::Bottom, {-22, 34}, {220, 22}, look, [](Engine::GameObject& box) {
        // Ribbons across the box.
        Shape(Node(box, "RibbonV", Anchor::Center, {0, 0}, {7, 36}), Theme::Heart);
        // Both ribbons are 36 long, the 44 place less the inset of 4 on each side, so they reach
        // from edge to edge of the box; change these numbers together.
        Shape(Node(box, "RibbonH", Anchor::Center, {0, 4}, {36, 7}), Theme::Heart);
    });
}

void Decoration(Engine::GameObject& root) {
    // Only the first entry spells out its type, and the others are converted to it. The sides need
    // the f suffix there, since the pair's type is deduced from its values.
    for (const auto& [at, side] :
         {std::pair{Engine::Vector2{-170, 330}, 280.f}, {{190, 190}, 200.f}, {{-160, -360}, 240.f}})
        Disc(root, "Bubble", at, side, Theme::Primary.WithAlpha(0.06f));
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildMainWindow() {
    auto root = Engine::GameObject::Make("MainWindow");
    WindowRoot(*root, Theme::Background);
    DevBackground(*root);
    Decoration(*root);
    auto& content = SafeArea(*root);
    VxCore::Windows::MainWindow::Parts parts;

    auto& settings = Node(content, "_settingsButton", Anchor::TopRight, {-20, -44}, {48, 48});
    parts.settingsButton = &MakeIconButton(settings, "\xE2\x9A\x99"); // ⚙
    DropShadow(settings, 4, 3);

    // The badge covers 140 to 316 from the top and the name starts at 340, so a larger badge needs
    // the name moved down.
    auto& badge = Node(content, "Logo", Anchor::Top, {0, -140}, {176, 176});
    Shape(badge, Theme::Surface, 40);
    DropShadow(badge, 6, 6);
    TileLogo(badge, "Tiles", Anchor::Center, {0, 0}, 44);
    parts.appName = &Label(Node(content, "_appName", Anchor::Top, {0, -340}, {335, 60}), UpperProductName(),
                           {46, Theme::Primary, true});

    auto& card = Node(content, "ProgressCard", Anchor::Center, {0, -70}, {315, 116});
    Shape(card, Theme::Surface, Theme::CornerLarge);
    DropShadow(card, 6, 4);
    parts.level = &Label(Node(card, "_level", Anchor::Top, {0, -16}, {280, 34}), "level",
                         {Theme::HeadingSize, Theme::Text, true});
    parts.giftProgressView = &GiftBar(card);

    auto& play = Node(content, "_playButton", Anchor::Bottom, {0, 120}, {295, 66});
    parts.playButton = &CaptionButton(play, "play", ButtonKind::Accent, 24);
    DropShadow(play, 6, 5);

    root->AddComponent<VxCore::Windows::MainWindow>().BindParts(parts);
    return root;
}

} // namespace Quadrix::MenuTemplates
