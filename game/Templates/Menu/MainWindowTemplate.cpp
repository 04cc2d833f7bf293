#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Gifts/GiftProgressView.h"
#include "framework/UI/SafeAreaView.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "game/Templates/Menu/MenuLook.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"
#include "game/Ui/DevBackground.h"
#include "game/Ui/Theme.h"

namespace Quadrix::MenuTemplates {
namespace {
using namespace Ui;
using Engine::Color;

// The gift bar of the main window: a rounded track with its fill and count, the present at its end.
VxCore::Gifts::GiftProgressView& GiftBar(Engine::GameObject& parent) {
    auto& root = Node(parent, "_giftProgressView", Anchor::Bottom, {-22, 34}, {220, 22});
    VxCore::Gifts::GiftProgressView::Parts parts;
    parts.group = &root.AddComponent<Engine::CanvasGroup>();
    auto& bar = Fill(root, "Bar");
    parts.barGroup = &bar.AddComponent<Engine::CanvasGroup>();
    Panel(bar, Theme::SurfaceMuted, 11).SetRaycastTarget(false);
    auto& fill = bar.AddChild("Fill");
    fill.transform().SetAnchors({0, 0}, {0, 1});
    fill.transform().SetPivot({0, 0.5f});
    fill.transform().SetSizeDelta({0, 0});
    // Light enough for the count drawn across it to stay readable.
    Panel(fill, Color{0.655f, 0.635f, 0.969f}, 11).SetRaycastTarget(false);
    parts.fill = &fill.transform();
    parts.label = &LabelChild(bar, "Label", "x_of_y", {Theme::SmallSize, Theme::Text, true});

    auto& place = Node(root, "GiftPlace", Anchor::Right, {36, 0}, {44, 44});
    parts.giftPlace = &place.AddComponent<Engine::CanvasGroup>();
    auto& gift = Fill(place, "Gift");
    parts.gift = &gift.transform();
    parts.giftGroup = &gift.AddComponent<Engine::CanvasGroup>();
    parts.giftCanvas = &gift.AddComponent<Engine::Canvas>();
    auto& shadow = Fill(gift, "Shadow");
    Panel(shadow, Theme::Shadow, 22).SetRaycastTarget(false);
    parts.giftShadow = &shadow.AddComponent<Engine::CanvasGroup>();
    parts.giftShadow->SetAlpha(0);
    auto& box = Fill(gift, "GiftBox", 4);
    parts.giftBox = &box.transform();
    parts.giftBoxImage = &Panel(box, Theme::Accent, 8);
    parts.giftBoxImage->SetRaycastTarget(false);
    // Ribbons across the box.
    Panel(Node(box, "RibbonV", Anchor::Center, {0, 0}, {7, 36}), Theme::Heart).SetRaycastTarget(false);
    Panel(Node(box, "RibbonH", Anchor::Center, {0, 4}, {36, 7}), Theme::Heart).SetRaycastTarget(false);
    auto& award = Fill(gift, "Award");
    parts.award = &award.transform();
    parts.awardGroup = &award.AddComponent<Engine::CanvasGroup>();
    parts.awardIcon = &award.AddComponent<Engine::Image>();
    parts.awardIcon->SetRaycastTarget(false);
    parts.awardLabel = &LabelChild(award, "AwardLabel", "", {Theme::BodySize, Theme::Text, true});
    award.SetActive(false);
    parts.centerPoint = &Node(parent, "CenterPoint", Anchor::Center, {0, 0}, {0, 0}).transform();

    auto& view = root.AddComponent<VxCore::Gifts::GiftProgressView>();
    view.BindParts(parts);
    return view;
}

void Decoration(Engine::GameObject& root) {
    for (const auto& [at, side] :
         {std::pair{Engine::Vector2{-170, 330}, 280.f}, {{190, 190}, 200.f}, {{-160, -360}, 240.f}}) {
        auto& bubble = Node(root, "Bubble", Anchor::Center, at, {side, side});
        Panel(bubble, Theme::Primary.WithAlpha(0.06f), side / 2).SetRaycastTarget(false);
    }
}
} // namespace

std::unique_ptr<Engine::GameObject> BuildMainWindow() {
    auto root = Engine::GameObject::Make("MainWindow");
    WindowRoot(*root, Theme::Background);
    DevBackground(*root);
    Decoration(*root);
    auto& content = Fill(*root, "SafeArea");
    content.AddComponent<VxCore::UI::SafeAreaView>();
    VxCore::Windows::MainWindow::Parts parts;

    auto& settings = Node(content, "_settingsButton", Anchor::TopRight, {-20, -44}, {48, 48});
    parts.settingsButton = &MakeIconButton(settings, "\xE2\x9A\x99"); // ⚙
    DropShadow(settings, 4, 3);

    auto& badge = Node(content, "Logo", Anchor::Top, {0, -140}, {176, 176});
    Panel(badge, Theme::Surface, 40).SetRaycastTarget(false);
    DropShadow(badge, 6, 6);
    MenuLook::TileLogo(badge, "Tiles", Anchor::Center, {0, 0}, 44);
    parts.appName = &Label(Node(content, "_appName", Anchor::Top, {0, -340}, {335, 60}),
                           MenuLook::UpperProductName(), {46, Theme::Primary, true});

    auto& card = Node(content, "ProgressCard", Anchor::Center, {0, -70}, {315, 116});
    Panel(card, Theme::Surface, Theme::CornerLarge).SetRaycastTarget(false);
    DropShadow(card, 6, 4);
    parts.level = &Label(Node(card, "_level", Anchor::Top, {0, -16}, {280, 34}), "level",
                         {Theme::HeadingSize, Theme::Text, true});
    parts.giftProgressView = &GiftBar(card);

    auto& play = Node(content, "_playButton", Anchor::Bottom, {0, 120}, {295, 66});
    parts.playButton = &MenuLook::CaptionButton(play, "play", ButtonKind::Accent, 24);
    DropShadow(play, 6, 5);

    root->AddComponent<VxCore::Windows::MainWindow>().BindParts(parts);
    return root;
}

} // namespace Quadrix::MenuTemplates
