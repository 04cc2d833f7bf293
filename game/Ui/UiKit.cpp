/*
 * Builds interface objects in code: a placement helper adds a child and sets its anchors, pivot,
 * position and size, then a styling helper puts an image, text or button on it. The larger
 * builders chain these small ones, so a change to Node, Fill, Panel or Label reaches buttons and
 * dialogs alike. Order matters in places: DropShadow copies geometry and corner radius as they
 * stand at the call, and CaptionButton looks up the child that MakeButton has just named. The
 * functions hand back references to what they created and keep no state of their own.
 */
#include "game/Ui/UiKit.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "framework/Localization/TranslatableText.h"
#include "framework/UI/SafeAreaView.h"
#include "framework/Windows/BaseDialog.h"
#include "game/Ui/Theme.h"

namespace Quadrix::Ui {
namespace {

// Parent-relative coordinates with y growing upwards, which is why the top anchors have y = 1 and
// the bottom ones y = 0.
Engine::Vector2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Center:
        return {0.5f, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::BottomRight:
        return {1, 0};
    }
    // Reached only for a value outside the enumerators; it then falls back to the centre.
    return {0.5f, 0.5f};
}

struct ButtonColors {
    Engine::Color fill, text, border;
};

ButtonColors ColorsOf(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Primary:
        return {Theme::Primary, Theme::TextOnPrimary, Theme::PrimaryDark};
    case ButtonKind::Accent:
        return {Theme::Accent, Theme::TextOnPrimary, Theme::AccentDark};
    case ButtonKind::Secondary:
        return {Theme::Surface, Theme::Primary, Theme::Border};
    case ButtonKind::Danger:
        return {Theme::Danger, Theme::TextOnPrimary, Theme::Danger};
    case ButtonKind::Ghost:
        // With a clear fill and border, only the label or glyph shows.
        return {Engine::Color::Clear(), Theme::Primary, Engine::Color::Clear()};
    }
    return {Theme::Primary, Theme::TextOnPrimary, Theme::PrimaryDark};
}

} // namespace

// The anchor point doubles as the pivot, so the offset runs between matching corners. TopRight
// with {-16, -40} puts the child's top right corner 16 left of and 40 below the parent's.
Engine::GameObject& Node(Engine::GameObject& parent, std::string name, Anchor anchor, Engine::Vector2 offset,
                         Engine::Vector2 size) {
    auto& object = parent.AddChild(std::move(name));
    auto& rect = object.transform();
    const auto point = AnchorPoint(anchor);
    // Both anchors sit on one point, so the size delta below is the child's full size and does not
    // follow the parent's.
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return object;
}

// The anchors span the whole parent, so the size delta is a difference from its size. A margin of
// 3 gives -6, turning a 64-unit parent into a 58-unit child; a negative margin makes the child
// stick out on every side.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, float margin) {
    auto& object = parent.AddChild(std::move(name));
    auto& rect = object.transform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({-2 * margin, -2 * margin});
    return object;
}

// Anchored to the parent's top edge: the width is relative to the parent while the height is
// absolute. The pivot is on the row's own top edge, so top = 100 with height = 52 covers 100 to
// 152 below the parent's top.
Engine::GameObject& Row(Engine::GameObject& parent, std::string name, float top, float height, float margin) {
    auto& object = parent.AddChild(std::move(name));
    auto& rect = object.transform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta({-2 * margin, height});
    return object;
}

// Reuses an image already on the object, so a second call restyles it instead of adding another.
// It leaves the raycast flag alone, so an object styled by Shape keeps letting taps through.
Engine::Image& Panel(Engine::GameObject& object, Engine::Color color, float cornerRadius) {
    auto* image = object.GetComponent<Engine::Image>();
    if (!image) image = &object.AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return *image;
}

Engine::Image& Shape(Engine::GameObject& object, Engine::Color color, float cornerRadius) {
    auto& image = Panel(object, color, cornerRadius);
    image.SetRaycastTarget(false);
    return image;
}

Engine::GameObject& Disc(Engine::GameObject& parent, std::string name, Engine::Vector2 offset, float side,
                         Engine::Color color) {
    auto& disc = Node(parent, std::move(name), Anchor::Center, offset, {side, side});
    // A radius of half the side turns the square into a circle.
    Shape(disc, color, side / 2);
    return disc;
}

// All parts are fractions of size, so the drawing scales as a whole. At size 100 the glass spans
// -15 to 31 vertically and the neck -21 to -9, so they overlap by 6 and read as one shape; the
// base spans -27.5 to -21.5, leaving a thin gap that suggests the screw.
void Bulb(Engine::GameObject& parent, float size, Engine::Color color) {
    auto& glass = Node(parent, "Glass", Anchor::Center, {0, size * 0.08f}, {size * 0.46f, size * 0.46f});
    Shape(glass, color, size * 0.23f);
    auto& neck = Node(parent, "Neck", Anchor::Center, {0, -size * 0.15f}, {size * 0.22f, size * 0.12f});
    Shape(neck, color, size * 0.04f);
    auto& base = Node(parent, "Base", Anchor::Center, {0, -size * 0.245f}, {size * 0.14f, size * 0.06f});
    Shape(base, color, size * 0.03f);
}

// Call it after the object has its final geometry and image, since later changes are not followed.
// The object must have a parent, because the shadow is added there. Spread is added to the total
// size, so a centred pivot gains half of it on each side, while a Row, whose pivot is at the top,
// gains its extra height downwards only.
Engine::GameObject& DropShadow(Engine::GameObject& object, float spread, float drop) {
    auto* parent = object.Parent();
    auto& shadow = parent->AddChild(object.Name() + "Shadow");
    auto& rect = shadow.transform();
    const auto& source = object.transform();
    rect.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rect.SetPivot(source.Pivot());
    rect.SetAnchoredPosition(source.AnchoredPosition() + Engine::Vector2{0, -drop});
    rect.SetSizeDelta(source.SizeDelta() + Engine::Vector2{spread, spread});
    const auto* image = object.GetComponent<Engine::Image>();
    // The radius grows by half the spread to stay concentric with the object's corners: a 24
    // radius with spread 10 gives 29. Without an image the object counts as square-cornered.
    Shape(shadow, Theme::Shadow, (image ? image->CornerRadius() : 0) + spread / 2);
    // Taking the object's own index puts the shadow just before it; left at the end of the
    // children it would cover the object.
    shadow.SetSiblingIndex(object.SiblingIndex());
    return shadow;
}

// Adds a new Text each time, unlike Panel, which reuses its image, so call it once per object.
Engine::Text& Label(Engine::GameObject& object, std::string text, LabelStyle style) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(style.size);
    label.SetColor(style.color);
    label.SetWeight(style.bold ? Engine::FontWeight::Bold : Engine::FontWeight::Normal);
    label.SetAlignment(style.align, Engine::VerticalAlign::Middle);
    label.SetWrap(style.wrap);
    return label;
}

Engine::Text& LabelChild(Engine::GameObject& parent, std::string name, std::string text, LabelStyle style) {
    return Label(Fill(parent, std::move(name)), std::move(text), style);
}

Engine::Text& Caption(Engine::GameObject& object, const std::string& key, LabelStyle style) {
    auto& text = Label(object, key, style);
    Translated(text);
    return text;
}

void Translated(Engine::Text& text) {
    text.gameObject().AddComponent<VxCore::Localization::TranslatableText>().SetBaseText(&text);
}

Engine::Button& MakeButton(Engine::GameObject& object, std::string label, ButtonKind kind, float textSize) {
    const auto colors = ColorsOf(kind);
    auto& body = Panel(object, colors.fill, Theme::CornerMedium);
    if (kind == ButtonKind::Secondary) body.SetBorder(2, colors.border);
    LabelChild(object, "Label", std::move(label), {textSize, colors.text, true});
    return object.AddComponent<Engine::Button>();
}

// The diameter is read from the size delta, so the object needs a fixed width, as Node gives it;
// under Fill the delta would be zero or negative. A width of 44 gives radius 22 and glyph size 22.
Engine::Button& MakeIconButton(Engine::GameObject& object, std::string glyph, ButtonKind kind) {
    const auto colors = ColorsOf(kind);
    const float side = object.transform().SizeDelta().x;
    auto& body = Panel(object, colors.fill, side / 2);
    if (kind == ButtonKind::Secondary) body.SetBorder(2, colors.border);
    LabelChild(object, "Icon", std::move(glyph), {side * 0.5f, colors.text, true});
    return object.AddComponent<Engine::Button>();
}

Engine::Button& CaptionButton(Engine::GameObject& object, const std::string& key, ButtonKind kind,
                              float textSize, bool wrap) {
    auto& button = MakeButton(object, key, kind, textSize);
    // Relies on the child name used in MakeButton; renaming it there without changing it here
    // would dereference null.
    auto& label = *object.FindChild("Label")->GetComponent<Engine::Text>();
    label.SetWrap(wrap);
    Translated(label);
    return button;
}

Engine::GameObject& WindowRoot(Engine::GameObject& root, Engine::Color background) {
    root.transform().Stretch();
    Panel(root, background);
    return root;
}

Engine::GameObject& SafeArea(Engine::GameObject& root) {
    auto& content = Fill(root, "SafeArea");
    content.AddComponent<VxCore::UI::SafeAreaView>();
    return content;
}

Engine::Text& VersionLabel(Engine::GameObject& content) {
    return Label(Node(content, "_versionLabel", Anchor::Bottom, {0, 28}, {300, 24}), "Version",
                 {Theme::SmallSize, Theme::TextMuted});
}

// The backdrop is added before the popup so that it is drawn behind it. The panel's shadow becomes
// a child of the popup, under the same CanvasGroup as the panel, so the two fade together.
Engine::GameObject& MakeDialogFrame(Engine::GameObject& root, VxCore::Windows::BaseDialog& dialog,
                                    Engine::Vector2 panelSize) {
    root.transform().Stretch();
    auto& background = Fill(root, "Background");
    // Panel rather than Shape, so taps on the backdrop do not fall through to what is behind the
    // dialog.
    Panel(background, Theme::Backdrop);
    auto& backgroundGroup = background.AddComponent<Engine::CanvasGroup>();

    auto& popup = Node(root, "Popup", Anchor::Center, {0, 0}, panelSize);
    auto& popupGroup = popup.AddComponent<Engine::CanvasGroup>();
    auto& panel = Fill(popup, "Panel");
    Panel(panel, Theme::Surface, Theme::CornerLarge);
    DropShadow(panel, 10, 6);
    dialog.BindParts(backgroundGroup, popupGroup, popup.transform());
    return panel;
}

} // namespace Quadrix::Ui
