/*
 * Builds the win screen in layers, from plain backgrounds through the shine and the grid's place
 * to the texts, gift bar, buttons and confetti. Children added later are drawn over earlier ones,
 * so the order of the calls in BuildWinWindow is also the stacking order. Most helpers return the
 * component the window needs, and these are gathered in one Parts struct. The two buttons travel
 * separately through SetButtons.
 */
#include "game/Templates/WinWindow/WinWindowTemplates.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "framework/Gifts/GiftProgressView.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"
#include "game/Windows/WinWindow/QuadrixWinWindow.h"

namespace Quadrix {
namespace {
using namespace Ui;
using Engine::Color;
using Engine::Vector2;

constexpr Color Celebration{0.298f, 0.420f, 0.961f}; // bright blue behind the solved grid
constexpr Color Gold{1.0f, 0.816f, 0.263f};
// Shared by the shine and the grid's parent, so the rays stay centred on the grid when it moves.
constexpr float FieldY = 70;
constexpr int RayCount = 12;

// A full-screen coloured panel with its own canvas group, so each background can be faded without
// touching the other.
Engine::CanvasGroup& Layer(Engine::GameObject& root, const char* name, Color color) {
    auto& layer = Fill(root, name);
    Panel(layer, color);
    return layer.AddComponent<Engine::CanvasGroup>();
}

// Soft bubbles on the blue layer so the backdrop is not flat.
void Bubbles(Engine::GameObject& layer) {
    struct Bubble {
        Vector2 at;
        float side, alpha;
    };
    const Bubble bubbles[] = {{{-150, 330}, 220, 0.07f},
                              {{170, 250}, 160, 0.06f},
                              {{-170, -260}, 200, 0.05f},
                              {{160, -340}, 260, 0.07f}};
    // The counter only gives each disc a distinct object name.
    int i = 0;
    for (const auto& b : bubbles)
        Disc(layer, "bubble" + std::to_string(i++), b.at, b.side, Color::White().WithAlpha(b.alpha));
}

// Rays and a glow behind the grid.
Engine::CanvasGroup& Shine(Engine::GameObject& root) {
    auto& shine = Node(root, "_shineGroup", Anchor::Center, {0, FieldY}, {360, 360});
    auto& group = shine.AddComponent<Engine::CanvasGroup>();
    for (int i = 0; i < RayCount; ++i) {
        // Each ray is a bar 900 long, far beyond the 360-unit group, and it crosses the centre, so
        // one bar shows as two opposite beams.
        auto& ray = Node(shine, "ray" + std::to_string(i), Anchor::Center, {0, 0}, {34, 900});
        // Half a turn is enough because of those double beams: 12 bars stand 15 degrees apart,
        // from 0 to 165, and give 24 beams. Spreading them over 360 would lay bars exactly on top
        // of each other.
        ray.transform().SetRotation(180.f / RayCount * static_cast<float>(i));
        Shape(ray, Color::White().WithAlpha(0.07f));
    }
    // The smaller disc lies over the larger, so the glow is stronger in the middle and weaker in
    // the outer ring.
    for (const auto& [side, alpha] : {std::pair{330.f, 0.12f}, std::pair{290.f, 0.16f}})
        Disc(shine, "glow", {0, 0}, side, Color::White().WithAlpha(alpha));
    return group;
}

Engine::ParticleEffect& Confetti(Engine::GameObject& root) {
    auto& emitter = Node(root, "_confetti", Anchor::Center, {0, -40}, {300, 20});
    auto& confetti = emitter.AddComponent<Engine::ParticleEffect>();
    // Works on a copy of the emitter's settings, so fields not set below keep their present
    // values. Nothing takes effect until the copy is written back.
    auto settings = confetti.GetSettings();
    settings.count = 160;
    settings.spread = 65;
    settings.minSpeed = 450;
    settings.maxSpeed = 1000;
    settings.lifetime = 3;
    settings.colors = {Gold, {1.f, .42f, .42f}, {.36f, .85f, .55f}, Color::White(), {.78f, .5f, 1.f}};
    confetti.SetSettings(settings);
    return confetti;
}

// The gift bar in white and gold for the blue backdrop; the opened present shows its award where
// the bar stands.
VxCore::Gifts::GiftProgressView& GiftBar(Engine::GameObject& root) {
    // Used both for the bar's position and for the centre in its look, which keeps the award on
    // the bar. At 240 wide around x = -20 the bar runs from -140 to 100, leaving space for the
    // present at its right.
    constexpr Vector2 At{-20, -158};
    const GiftBarLook look{.track = Color::White().WithAlpha(0.28f),
                           .fill = Theme::Accent,
                           .corner = 12,
                           .label = {Theme::SmallSize, Color::White(), true},
                           .labelText = "",
                           .placeAnchor = Anchor::Center,
                           .placeOffset = {140, 0},
                           .placeSize = {40, 40},
                           .shadow = {0, 0, 0, 0.3f},
                           .shadowCorner = 0,
                           .boxInset = 0,
                           .box = Color::White(),
                           .boxCorner = 9,
                           .awardLabel = {24, Color::White()},
                           .centre = At};
    // The Ui:: prefix selects the kit's builder rather than this function of the same name. The
    // callback adds the star to the present's box.
    return Ui::GiftBar(root, Anchor::Center, At, {240, 24}, look, [](Engine::GameObject& box) {
        Label(Fill(box, "ribbon"), "\xE2\x98\x85", {24, Theme::Accent, true}); // ★
    });
}

std::unique_ptr<Engine::GameObject> BuildWinWindow() {
    auto root = Engine::GameObject::Make("QuadrixWinWindow");
    root->transform().Stretch();
    auto& window = root->AddComponent<QuadrixWinWindow>();
    QuadrixWinWindow::Parts parts;
    parts.whiteBackground = &Layer(*root, "_whiteBackground", Color::White());
    parts.blueBackground = &Layer(*root, "_blueBackground", Celebration);
    // The bubbles are children of the blue layer, not of the root, so they belong to its canvas
    // group and fade with it.
    Bubbles(parts.blueBackground->gameObject());
    parts.shineGroup = &Shine(*root);
    // Left empty here: it only marks the place and size for the solved grid, and the window gets
    // its transform.
    parts.gameFieldParent =
        &Node(*root, "_gameFieldParent", Anchor::Center, {0, FieldY}, {340, 340}).transform();

    // Groups the stars and the time pill. The title, gift bar and buttons hang on the root
    // instead, so this group's opacity does not affect them.
    auto& details = Fill(*root, "_detailsCanvasGroup");
    parts.detailsGroup = &details.AddComponent<Engine::CanvasGroup>();
    Label(Node(details, "stars", Anchor::Top, {0, -70}, {200, 34}), "\xE2\x98\x85 \xE2\x98\x85 \xE2\x98\x85",
          {28, Gold, true});
    auto& title = Label(Node(*root, "_title", Anchor::Top, {0, -108}, {345, 56}), "phrases_praise1",
                        {38, Color::White(), true});
    parts.title = &title;

    auto& timePill = Node(details, "timePill", Anchor::Center, {0, -96}, {150, 38});
    Shape(timePill, Color::White().WithAlpha(0.18f), 19);
    parts.timeField = &LabelChild(timePill, "_timeField", "0 s", {Theme::HeadingSize, Color::White(), true});

    parts.giftProgressView = &GiftBar(*root);

    // The rows fill 0 to 60 and 76 to 132 of the 136 units, with 16 between the buttons.
    auto& buttons = Node(*root, "_buttonsCanvasGroup", Anchor::Bottom, {0, 48}, {315, 136});
    parts.buttonsCanvasGroup = &buttons.AddComponent<Engine::CanvasGroup>();
    auto& next = Row(buttons, "_nextButton", 0, 60);
    auto& nextButton = CaptionButton(next, "next", ButtonKind::Accent, 22, false);
    DropShadow(next, 8, 5);
    auto& home = Row(buttons, "_homeButton", 76, 56);
    auto& homeButton = CaptionButton(home, "home", ButtonKind::Secondary, Theme::ButtonTextSize, false);
    window.SetButtons(nextButton, homeButton);

    // Added last so that the confetti falls in front of everything else, the buttons included.
    parts.confetti = &Confetti(*root);
    window.BindParts(parts);
    return root;
}

} // namespace

void RegisterWinWindowTemplates() { Engine::Resources::Register("QuadrixWinWindow", BuildWinWindow); }

} // namespace Quadrix
