/*
 * Builds in code the object trees of the game screen, the extra life dialog and the lose dialog,
 * and registers a builder for each by name. Helpers make the parts, bind the pieces to a part's
 * own component where it has one, and return a reference. The caller passes these on, so binding
 * runs from the inner parts outwards and ends with the window or dialog. The references and
 * pointers lead into the tree under the root and are good only while that tree lives. Later
 * siblings are drawn over earlier ones, so the order of the calls is also the drawing order.
 */
#include "game/Templates/GameWindow/GameWindowTemplates.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"
#include "framework/UI/BannerArea.h"
#include "framework/Windows/GameWindow/ExtraLifeDialog.h"
#include "framework/Windows/GameWindow/FlyingHeart.h"
#include "framework/Windows/GameWindow/FlyingHint.h"
#include "framework/Windows/GameWindow/HintsView.h"
#include "framework/Windows/GameWindow/LivesView.h"
#include "framework/Windows/GameWindow/LoseDialog.h"
#include "game/Ui/DevBackground.h"
#include "game/Ui/Theme.h"
#include "game/Ui/UiKit.h"
#include "game/Windows/GameWindow/QuadrixBoardTemplates.h"
#include "game/Windows/GameWindow/QuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLevelComplexityIndicator.h"
#include "game/Windows/GameWindow/QuadrixWordsView.h"
#include "game/Windows/QuadrixGameWindow/QuadrixGameWindow.h"

namespace Quadrix {
namespace {
using namespace Ui;
using Engine::Color;
using Engine::GameObject;
using VxCore::Windows::ExtraLifeDialog;
using VxCore::Windows::FlyingHeart;
using VxCore::Windows::FlyingHint;
using VxCore::Windows::HintsView;
using VxCore::Windows::LivesView;
using VxCore::Windows::LoseDialog;

// The glyphs are written as UTF-8 bytes, so they do not depend on the encoding the compiler
// assumes for the source.
const std::string HeartGlyph = "\xE2\x99\xA5"; // ♥
const std::string CloseGlyph = "\xE2\x9C\x95"; // ✕
const std::string PlayGlyph = "\xE2\x96\xB6";  // ▶

// Vertical places on the 375 x 812 screen, from the top.
constexpr float HeaderTop = 22;
// The header band behind this row ends at 22 + 46 + 12 = 80, so a part placed at BadgeTop starts 2
// inside it.
constexpr float HeaderHeight = 46;
constexpr float BadgeTop = 78;
constexpr float FieldTop = 128;
// The grid's card stays clear of the screen's sides.
constexpr float FieldMaxSize = 320;
// Counted from FieldTop, the largest field reaches 128 + 320 = 448, which leaves 38 above the
// words; a larger FieldTop or FieldMaxSize eats into that gap.
constexpr float WordsTop = 486;
// Above the space kept for the banner advert.
constexpr float HintBottom = 12;
constexpr float HintSide = 76;

// Moves a board view built at its default place to the given distance from the top.
void PlaceFromTop(GameObject& object, float top) {
    // Only y is replaced; x keeps what the board builder chose. Offsets grow upwards, so 128 from
    // the top is stored as -128, which holds for an object anchored to the top edge.
    auto& rect = object.transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
}

// A small round badge at a corner of the hint button, with a white ring.
GameObject& CornerBadge(GameObject& parent, std::string name, Anchor anchor, Engine::Vector2 offset,
                        Color color) {
    // A corner radius of half the side, 15 of 30, makes the badge a circle; a new size needs a new
    // radius.
    auto& badge = Node(parent, std::move(name), anchor, offset, {30, 30});
    Shape(badge, color, 15).SetBorder(2.5f, Theme::Surface);
    return badge;
}

// The plate is 42 high against the header's 46, so it starts 2 lower, at 24, and both share the
// middle line at 45. The second heart lies exactly over the first and starts hidden. The first has
// a CanvasGroup of its own, so it can fade without the second.
LivesView& BuildLivesView(GameObject& root) {
    auto& object = Node(root, "_livesView", Anchor::TopRight, {-16, -HeaderTop - 2}, {84, 42});
    auto& view = object.AddComponent<LivesView>();
    auto& plate = Fill(object, "_plate");
    Shape(plate, Theme::Surface, 21).SetBorder(1.5f, Theme::Border);
    auto& slot = Node(plate, "Heart", Anchor::Left, {10, 0}, {30, 30});
    auto& heart = Fill(slot, "_heart");
    Label(heart, HeartGlyph, {27, Theme::Heart, true});
    auto& heartGroup = heart.AddComponent<Engine::CanvasGroup>();
    auto& heart2 = Node(slot, "_heart2", Anchor::Center, {0, 0}, {30, 30});
    Label(heart2, HeartGlyph, {27, Theme::Heart, true});
    heart2.SetActive(false);
    auto& counter = Label(Node(plate, "_livesCounter", Anchor::Right, {-12, 0}, {32, 42}), "3",
                          {Theme::HeadingSize - 2, Theme::Text, true});
    // The braces fill the parts by position and three of them are transforms, so a swapped pair
    // could still compile.
    view.SetParts({&plate.transform(), &counter, &heart.transform(), &heartGroup, &heart2.transform()});
    return view;
}

// The hint lets taps through, since it passes over live buttons, and it starts inactive. Its
// counter hangs from the whole object, not from the body, and has its own CanvasGroup: it can fade
// alone, while the outer group fades everything.
FlyingHint& BuildFlyingHint(GameObject& root) {
    auto& object = Node(root, "_flyingHint", Anchor::Center, {0, 0}, {64, 64});
    auto& hint = object.AddComponent<FlyingHint>();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& body = Fill(object, "Body");
    auto& background = Shape(body, Theme::Accent, 32);
    background.SetBorder(3, Theme::Surface);
    Bulb(body, 64, Theme::Surface);
    auto& counter = Node(object, "_counter", Anchor::Bottom, {0, -26}, {64, 30});
    auto& counterGroup = counter.AddComponent<Engine::CanvasGroup>();
    auto& counterField = Label(counter, "+1", {24, Theme::AccentDark, true});
    hint.SetParts(group, background, counterGroup, counterField);
    object.SetActive(false);
    return hint;
}

// The strip at the bottom kept free for the banner advert; what sits above it hangs from its top.
GameObject& BuildBannerArea(GameObject& root) {
    // Node makes the strip with no width. The anchors then tie its sides to the parent's left and
    // right edges, and a size delta of 0 across means exactly as wide as the parent. The size is
    // set again after the anchors because it is measured against them.
    auto& area = Node(root, "BannerArea", Anchor::Bottom, {0, 0}, {0, VxCore::UI::BannerArea::BannerHeight});
    area.transform().SetAnchors({0, 0}, {1, 0});
    area.transform().SetSizeDelta({0, VxCore::UI::BannerArea::BannerHeight});
    area.AddComponent<VxCore::UI::BannerArea>().SetLayoutElement(area.AddComponent<Engine::LayoutElement>());
    return area;
}

HintsView& BuildHintsView(GameObject& bannerArea, FlyingHint& flyingHint, GameObject& centre) {
    auto& object = Node(bannerArea, "_hintsView", Anchor::Top, {0, HintBottom}, {HintSide, HintSide});
    // With the pivot on its lower edge the button grows upwards from 12 above the strip, so it
    // covers 12 to 88 there and stays clear of the advert.
    object.transform().SetPivot({0.5f, 0});
    auto& view = object.AddComponent<HintsView>();
    auto& content = Fill(object, "_content");
    auto& background = Panel(content, Theme::Accent, HintSide / 2);
    background.SetBorder(2, Theme::AccentDark);
    DropShadow(content, 8, 5);
    auto& button = content.AddComponent<Engine::Button>();
    Bulb(Fill(content, "Icon"), HintSide, Theme::Surface);

    auto& counter = CornerBadge(content, "_counter", Anchor::TopRight, {8, 8}, Theme::Primary);
    auto& counterGroup = counter.AddComponent<Engine::CanvasGroup>();
    auto& hintsCounter =
        LabelChild(counter, "_hintsCounter", "0", {Theme::SmallSize, Theme::TextOnPrimary, true});
    auto& ads = CornerBadge(content, "_adsIcon", Anchor::TopLeft, {-8, 8}, Theme::Success);
    LabelChild(ads, "Play", PlayGlyph, {12, Theme::TextOnPrimary, true});
    ads.SetActive(false);

    // The target is a child of the outer object, beside the content, so moving or scaling the
    // content leaves it in place.
    auto& target = Node(object, "_targetPoint", Anchor::Center, {0, 0}, {HintSide, HintSide});
    view.SetParts({&content.transform(), &button, &background, &counterGroup, &hintsCounter, &ads,
                   &flyingHint, &centre.transform(), &target.transform()});
    return view;
}

// A developer button; its handler does nothing, so it stays out of sight.
Engine::Button& DeveloperButton(GameObject& root, std::string name, float x) {
    auto& object = Node(root, std::move(name), Anchor::BottomLeft, {x, 16}, {44, 44});
    auto& button = MakeIconButton(object, "\xE2\x98\x85", ButtonKind::Ghost); // ★
    object.SetActive(false);
    return button;
}

// The component is added before the layout, because the layout ends by binding the parts to it.
std::unique_ptr<GameObject> BuildQuadrixGameWindow() {
    auto root = GameObject::Make("QuadrixGameWindow");
    auto& window = root->AddComponent<QuadrixGameWindow>();
    GameWindowTemplates::BuildGameWindowLayout(*root, window);
    return root;
}

// The dialog's buttons, one under the other from top.
Engine::Button& DialogButton(GameObject& panel, std::string name, float top, const std::string& key,
                             ButtonKind kind) {
    // top is a positive distance down from the panel's upper edge; the sign is turned here, so 268
    // becomes -268.
    auto& object = Node(panel, std::move(name), Anchor::Top, {0, -top}, {264, Theme::ButtonHeight});
    return CaptionButton(object, key, kind);
}

// The heart takes no taps. Its "+1" counter has a CanvasGroup inside the heart's own, so it can
// fade alone.
FlyingHeart& BuildDialogHeart(GameObject& panel) {
    auto& object = Node(panel, "_flyingHeart", Anchor::Top, {0, -22}, {124, 124});
    auto& heart = object.AddComponent<FlyingHeart>();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Disc(object, "Glow", {0, 0}, 112, Theme::Heart.WithAlpha(0.12f));
    LabelChild(object, "Heart", HeartGlyph, {84, Theme::Heart, true});
    auto& counter = Node(object, "_counter", Anchor::BottomRight, {-2, 8}, {48, 30});
    auto& counterGroup = counter.AddComponent<Engine::CanvasGroup>();
    Shape(counter, Theme::Surface, 15).SetBorder(2, Theme::Heart);
    LabelChild(counter, "Label", "+1", {Theme::BodySize, Theme::Heart, true});
    heart.SetParts(canvas, group, counterGroup);
    return heart;
}

// The places are set by hand and leave little room: from the top, the heart covers 22 to 146, the
// title 152 to 186 and the message 186 to 254, and the buttons start at 268 and 338. Anything made
// taller must push down what follows, and the panel's 428 with it.
std::unique_ptr<GameObject> BuildExtraLifeDialog() {
    auto root = GameObject::Make("ExtraLifeDialog");
    auto& dialog = root->AddComponent<ExtraLifeDialog>();
    GameObject& panel = MakeDialogFrame(*root, dialog, {320, 428});
    auto& heart = BuildDialogHeart(panel);
    Caption(Node(panel, "Title", Anchor::Top, {0, -152}, {270, 34}), "extra_life_title",
            {Theme::HeadingSize, Theme::Text, true});
    Caption(Node(panel, "Message", Anchor::Top, {0, -186}, {265, 68}), "extra_life_text",
            {Theme::BodySize, Theme::TextMuted, false, Engine::HorizontalAlign::Center, true});
    auto& getLife = DialogButton(panel, "_getLifeButton", 268, "get_life", ButtonKind::Accent);
    auto& restart = DialogButton(panel, "_restartButton", 338, "restart", ButtonKind::Secondary);
    auto& close = Node(panel, "_closeButton", Anchor::TopRight, {-12, -12}, {36, 36});
    dialog.SetParts({&heart, &getLife, &restart, &MakeIconButton(close, CloseGlyph)});
    return root;
}

// DialogMessage lays out the badge, title and text here, so only the buttons are placed, 70 apart
// as in the extra life dialog. SetParts takes restart first, then home; both are plain buttons, so
// their order matters.
std::unique_ptr<GameObject> BuildLoseDialog() {
    auto root = GameObject::Make("LoseDialog");
    auto& dialog = root->AddComponent<LoseDialog>();
    GameObject& panel = MakeDialogFrame(*root, dialog, {320, 372});
    DialogMessage(panel, HeartGlyph, Theme::Heart, "lose_title", "lose_text");
    auto& restart = DialogButton(panel, "_restartButton", 222, "restart", ButtonKind::Primary);
    auto& home = DialogButton(panel, "_homeButton", 292, "home", ButtonKind::Secondary);
    dialog.SetParts(restart, home);
    return root;
}

} // namespace

namespace GameWindowTemplates {

// root must already carry window. The backgrounds go in first so that the rest lies over them, and
// the binding comes at the end, when every part exists.
void BuildGameWindowLayout(GameObject& root, QuadrixGameWindow& window) {
    WindowRoot(root, Theme::Background);
    DevBackground(root);
    auto& band = Row(root, "HeaderBand", 0, HeaderTop + HeaderHeight + 12);
    Shape(band, Theme::BackgroundTop, 0);

    auto& close = Node(root, "_closeButton", Anchor::TopLeft, {16, -HeaderTop}, {HeaderHeight, HeaderHeight});
    auto& closeButton = MakeIconButton(close, CloseGlyph);
    auto& levelLabel = Label(Node(root, "_levelLabel", Anchor::Top, {0, -HeaderTop}, {200, HeaderHeight}),
                             "level", {Theme::HeadingSize, Theme::Text, true});
    auto& lives = BuildLivesView(root);

    // The board builders choose a default place, so each result is moved to this screen's height
    // right after it is built.
    auto& indicator = QuadrixBoardTemplates::BuildLevelComplexityIndicator(root);
    PlaceFromTop(indicator.gameObject(), BadgeTop);
    auto& field = QuadrixBoardTemplates::BuildFieldView(root);
    PlaceFromTop(field.gameObject(), FieldTop);
    field.SetSizes(FieldMaxSize, 64, 6);
    auto& words = QuadrixBoardTemplates::BuildWordsView(root);
    PlaceFromTop(words.gameObject(), WordsTop);

    // Draws nothing; it marks a point 40 above the middle of the screen for the hints view.
    auto& centre = Node(root, "_centerScreenPos", Anchor::Center, {0, 40}, {1, 1});
    // Both buttons are 44 wide, so starting at 16 and 68 leaves 8 between them.
    auto& winButton = DeveloperButton(root, "_winButton", 16);
    auto& winStepButton = DeveloperButton(root, "_winStepButton", 68);
    // Last, so the flying hint passes over everything else.
    auto& flyingHint = BuildFlyingHint(root);
    // The hints view needs the flying hint, so the hint is built first. The banner strip then
    // joins root after it and would cover it, which is why the next line moves the hint to the end
    // again.
    auto& hints = BuildHintsView(BuildBannerArea(root), flyingHint, centre);
    flyingHint.gameObject().SetAsLastSibling();

    window.SetParts({&closeButton, &levelLabel, &lives, &hints, &winButton, &winStepButton});
    window.SetBoardParts({&field, &words, &indicator});
}

} // namespace GameWindowTemplates

// Each name goes in with the builder function itself, not with a built tree, and equals the name
// that builder gives its root.
void RegisterGameWindowTemplates() {
    Engine::Resources::Register("QuadrixGameWindow", BuildQuadrixGameWindow);
    Engine::Resources::Register("ExtraLifeDialog", BuildExtraLifeDialog);
    Engine::Resources::Register("LoseDialog", BuildLoseDialog);
}

} // namespace Quadrix
