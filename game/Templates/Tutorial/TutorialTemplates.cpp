#include "game/Templates/Tutorial/TutorialTemplates.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "game/Templates/GameWindow/GameWindowTemplates.h"
#include "game/Tutorial/QuadrixHowToPlayWindow.h"
#include "game/Tutorial/TutorialController.h"
#include "game/Tutorial/TutorialHand.h"
#include "game/Tutorial/TutorialQuadrixGameWindow.h"
#include "game/Tutorial/TutorialQuadrixInfoPage.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"

#include <string>

namespace Quadrix {
namespace TutorialTemplates {
namespace {
using namespace Ui;
using Engine::Color;
using Engine::Vector2;

constexpr Color Dim{0.078f, 0.071f, 0.157f, 0.45f};
constexpr Color Ink{0.184f, 0.212f, 0.271f};
constexpr int HandSortingOrder = TutorialController::TargetSortingOrder + 1;
constexpr float Step4ButtonWidth = 96;
// Places in the game window's layout, from the top: the messages in the band between the grid's
// card (drawn to about 414) and the words list (from 486), the tag between the second word row (to 592) and
// the hint button's counter (from 661).
constexpr float MessagesFromTop = 420;
constexpr float BadgeFromTop = 614;

// A white speech bubble with a wrapped message; the text element is returned.
Engine::Text& Bubble(Engine::GameObject& parent, const char* name, const char* textName, const char* key,
                     Vector2 offset, Vector2 size, Anchor anchor = Anchor::Top) {
    auto& bubble = Node(parent, name, anchor, offset, size);
    auto& body = Fill(bubble, "body");
    Shape(body, Theme::Surface, Theme::CornerMedium);
    DropShadow(body, 10, 5);
    auto& icon = Node(bubble, "icon", Anchor::Left, {12, 0}, {32, 32});
    Shape(icon, Theme::Accent, 16);
    LabelChild(icon, "star", "\xE2\x98\x85", {18, Color::White(), true});
    auto& text = Node(bubble, textName, Anchor::Left, {52, 0}, {size.x - 64, size.y - 8});
    bubble.SetActive(false);
    return Caption(text, key, {Theme::SmallSize, Theme::Text, true, Engine::HorizontalAlign::Left, true});
}

// The decoration of the guided steps: a "tutorial" tag in the free band under the grid.
Engine::GameObject& TutorBadge(Engine::GameObject& overlay) {
    auto& badge = Node(overlay, "_tutorBadge", Anchor::Top, {0, -BadgeFromTop}, {132, 26});
    // Opaque, so it stays as bright as the messages over the block plane's dimming.
    Shape(badge, {1, 0.95f, 0.88f}, 13);
    Caption(Fill(badge, "_tutorBadgeText"), "tutor_badge", {Theme::SmallSize - 1, Theme::AccentDark, true});
    badge.SetActive(false);
    return badge;
}

// A pointing hand drawn from rounded shapes: an ink silhouette grown by the outline width,
// then the white hand over it, so overlapping shapes show no seams.
void DrawHand(Engine::GameObject& hand) {
    struct Piece {
        Engine::Rect rect; // top-left origin, y down
        float radius;
    };
    const Piece pieces[] = {
        {{19, 0, 15, 44}, 7.5f},                        // index finger
        {{10, 30, 42, 42}, 14},                         // palm
        {{33, 26, 11, 20}, 5.5f},                       // folded fingers
        {{42, 30, 11, 20}, 5.5f}, {{2, 40, 16, 22}, 8}, // thumb
    };
    constexpr float Outline = 3;
    for (const auto& [grow, color] : {std::pair{Outline, Ink}, std::pair{0.f, Color::White()}}) {
        int i = 0;
        for (const auto& [r, radius] : pieces) {
            auto& part = Node(hand, (grow > 0 ? "outline" : "fill") + std::to_string(i++), Anchor::TopLeft,
                              {r.x - grow, -(r.y - grow)}, {r.width + 2 * grow, r.height + 2 * grow});
            Shape(part, color, radius + grow);
        }
    }
}

Windows::TutorialHand& Hand(Engine::GameObject& parent) {
    auto& follower = Node(parent, "_tutorialHand", Anchor::Center, {0, 0}, {0, 0});
    auto& canvas = follower.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(HandSortingOrder);
    auto& tutorialHand = follower.AddComponent<Windows::TutorialHand>();
    // The pivot is the fingertip, so the hand points at its anchor.
    constexpr Vector2 Size{56, 74}, Tip{26.5f, 2};
    auto& hand = follower.AddChild("_hand");
    hand.transform().SetSizeDelta(Size);
    hand.transform().SetPivot({Tip.x / Size.x, 1 - Tip.y / Size.y});
    auto& group = hand.AddComponent<Engine::CanvasGroup>();
    auto& ring = Node(hand, "ring", Anchor::TopLeft, {Tip.x, -Tip.y}, {40, 40});
    ring.transform().SetPivot({0.5f, 0.5f});
    Shape(ring, Color::White().WithAlpha(0.6f), 20).SetBorder(2, Theme::Primary.WithAlpha(0.5f));
    DrawHand(hand);
    tutorialHand.SetParts(hand.transform(), group);
    hand.SetActive(false);
    return tutorialHand;
}

// One illustrated part of the info page: a small picture beside its caption.
Engine::CanvasGroup& InfoPart(Engine::GameObject& card, int index, float top) {
    auto& part = Row(card, "part" + std::to_string(index + 1), top, 128, 16);
    auto& group = part.AddComponent<Engine::CanvasGroup>();
    Shape(part, Theme::SurfaceMuted, Theme::CornerMedium);
    auto& picture = Node(part, "picture", Anchor::Left, {8, 0}, {104, 96});
    auto tile = [&](Vector2 at, const char* letter, Color border, Color fill) {
        auto& t = Node(picture, std::string("tile") + letter, Anchor::TopLeft, at, {30, 30});
        Shape(t, fill, 8).SetBorder(border == fill ? 0 : 2.5f, border);
        LabelChild(t, "letter", letter, {16, Ink, true});
    };
    const char* letters[] = {"S", "K", "E", "U", "A", "R", "N", "O", "T"};
    switch (index) {
    case 0: // a grid with a coloured first letter
        for (int i = 0; i < 9; ++i)
            tile({static_cast<float>(i % 3) * 34 + 2, -static_cast<float>(i / 3) * 32}, letters[i],
                 i == 0 ? Theme::Accent : Color::White(), i == 0 ? Color{1, 0.95f, 0.88f} : Color::White());
        break;
    case 1: { // a first letter and its words
        tile({2, -33}, "S", Theme::Accent, Color{1, 0.95f, 0.88f});
        for (int i = 0; i < 2; ++i) {
            auto& pill =
                Node(picture, i ? "pillSun" : "pillSea", Anchor::TopLeft, {40, -14 - 36.f * i}, {62, 28});
            Shape(pill, i ? Theme::Accent : Color::White(), 14);
            LabelChild(pill, "word", i ? "SUN" : "SEA", {14, i ? Color::White() : Ink, true});
        }
        break;
    }
    default: // the word's line highlighted, and the heart a mistake costs
        for (int i = 0; i < 3; ++i)
            tile({2 + 34.f * static_cast<float>(i), -14}, letters[i * 3], Theme::Accent,
                 Color{1, 0.95f, 0.88f});
        Label(Node(picture, "heart", Anchor::TopLeft, {36, -52}, {32, 32}), "\xE2\x99\xA5",
              {26, Theme::Heart, true});
    }
    Caption(Node(part, "caption", Anchor::Left, {118, 0}, {181, 120}),
            "tutor_info_text" + std::to_string(index + 1),
            {Theme::SmallSize, Theme::Text, false, Engine::HorizontalAlign::Left, true});
    return group;
}

} // namespace

TutorialQuadrixInfoPage& BuildInfoPage(Engine::GameObject& parent, bool withKeys) {
    constexpr float KeysHeight = 44;
    const float extra = withKeys ? KeysHeight : 0;
    auto& page = Fill(parent, "_tutorialQuadrixInfoPage");
    Panel(page, Dim);
    auto& info = page.AddComponent<TutorialQuadrixInfoPage>();
    auto& card = Node(page, "card", Anchor::Center, {0, 0}, {343, 600 + extra});
    Panel(card, Theme::Surface, Theme::CornerLarge);
    DropShadow(card, 12, 6);
    Caption(Row(card, "title", 20, 40), "tutor_info_title", {Theme::TitleSize - 4, Theme::Primary, true});
    std::vector<Engine::Ref<Engine::CanvasGroup>> parts;
    for (int i = 0; i < 3; ++i)
        parts.emplace_back(&InfoPart(card, i, 74 + 140.f * static_cast<float>(i)));
    if (withKeys)
        Caption(Row(card, "_keysText", 486, KeysHeight, 24), "desktop_keys",
                {Theme::SmallSize - 2, Theme::TextMuted, false, Engine::HorizontalAlign::Center, true});
    auto& button = Row(card, "_button", 520 + extra, Theme::ButtonHeight, 24);
    info.SetParts(std::move(parts), CaptionButton(button, "tutor_info_button", ButtonKind::Primary,
                                                  Theme::ButtonTextSize, false));
    page.SetActive(false);
    return info;
}

TutorialController& BuildTutorialOverlay(Engine::GameObject& parent) {
    auto& overlay = Fill(parent, "TutorialOverlay");
    auto& controller = overlay.AddComponent<TutorialController>();
    TutorialController::Parts parts;
    auto& plane = Fill(overlay, "_tutorialBlockPlane");
    Panel(plane, Dim);
    plane.SetActive(false);
    parts.tutorialBlockPlane = &plane;

    // The messages stand between the grid and the words list, clear of both (the steps point
    // at them) and of the hint button below the list.
    const Vector2 at{0, -MessagesFromTop}, size{343, 60};
    parts.tutorStep1Text =
        &Bubble(overlay, "_tutorStep1Obj", "_tutorStep1Text", "tutor_step1_text", at, size);
    parts.tutorStep1Obj = parts.tutorStep1Text->gameObject().Parent();
    parts.tutorStep2Text =
        &Bubble(overlay, "_tutorStep2Obj", "_tutorStep2Text", "tutor_step2_text", at, size);
    parts.tutorStep2Obj = parts.tutorStep2Text->gameObject().Parent();
    parts.tutorStep3Obj = Bubble(overlay, "_tutorStep3Obj", "_tutorStep3Text", "tutor_step3_text", at, size)
                              .gameObject()
                              .Parent();
    // The closing message keeps to the same place, its button beside the text: free play needs
    // the grid, both word rows and the hint button in sight.
    auto& step4Text = Bubble(overlay, "_tutorStep4Obj", "_tutorStep4Text", "tutor_step4_text", at, size);
    step4Text.transform().SetSizeDelta({size.x - 64 - Step4ButtonWidth - 8, size.y - 6});
    step4Text.SetFontSize(Theme::SmallSize - 1);
    parts.tutorStep4Obj = step4Text.gameObject().Parent();
    auto& step4Button =
        Node(*parts.tutorStep4Obj, "_tutorStep4Button", Anchor::Right, {-10, 0}, {Step4ButtonWidth, 40});
    parts.tutorStep4Button =
        &CaptionButton(step4Button, "tutor_step4_button", ButtonKind::Accent, Theme::BodySize, false);
    parts.tutorMessageObjects.emplace_back(&TutorBadge(overlay));

    parts.tutorialQuadrixInfoPage = &BuildInfoPage(overlay);
    parts.tutorialHand = &Hand(overlay);
    controller.BindParts(parts);
    return controller;
}

} // namespace TutorialTemplates

namespace {

std::unique_ptr<Engine::GameObject> BuildTutorialWindow() {
    auto root = Engine::GameObject::Make("TutorialQuadrixGameWindow");
    auto& window = root->AddComponent<TutorialQuadrixGameWindow>();
    GameWindowTemplates::BuildGameWindowLayout(*root, window);
    window.SetTutorialController(TutorialTemplates::BuildTutorialOverlay(*root));
    return root;
}

std::unique_ptr<Engine::GameObject> BuildHowToPlayWindow() {
    auto root = Engine::GameObject::Make("HowToPlayWindow");
    root->transform().Stretch();
    auto& window = root->AddComponent<QuadrixHowToPlayWindow>();
    auto& group = root->AddComponent<Engine::CanvasGroup>();
    const auto& device = Engine::DeviceServices::Current().device;
    window.SetParts(group, TutorialTemplates::BuildInfoPage(*root, device && device->HasKeyboard()));
    return root;
}

} // namespace

void RegisterTutorialTemplates() {
    Engine::Resources::Register("TutorialQuadrixGameWindow", BuildTutorialWindow);
    // The menu shows the rules through the framework's window type.
    Engine::Resources::Register("HowToPlayWindow", BuildHowToPlayWindow);
}

} // namespace Quadrix
