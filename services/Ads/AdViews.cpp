/*
 * Builds the two advert views in code and runs the full-screen one. Create assembles the object
 * tree, keeps references to the parts that change later, connects the buttons and draws the first
 * countdown value. From then on Update lowers the remaining time, redraws it and, at the end,
 * unlocks the close button and calls Completed. The buttons and the back key only call Closed;
 * whoever set that callback has to remove the overlay. The banner is a fixed strip with no
 * behaviour of its own.
 */
#include "services/Ads/AdViews.h"

#include "engine/Core/Runtime.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"

#include <cmath>

namespace Services::Ads {
namespace {

using Engine::Color;
using Engine::GameObject;

const Color Backdrop{0.07f, 0.07f, 0.12f, 0.96f};
const Color Card{0.16f, 0.42f, 0.86f};
const Color CardRewarded{0.13f, 0.62f, 0.42f};
const Color Light{1, 1, 1};
const Color Muted{1, 1, 1, 0.7f};

// A child anchored at one point (x, y from 0 to 1, y up) that is also its pivot.
GameObject& At(GameObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 offset,
               Engine::Vector2 size) {
    auto& child = parent.AddChild(std::move(name));
    auto& rect = child.transform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // With the pivot on the anchor, the offset is measured from that same edge or corner: anchor
    // {0.5, 1} and offset {0, -70} put the child's top edge 70 units below the parent's top.
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return child;
}

Engine::Text& Caption(GameObject& object, std::string text, float size, Color color, bool bold = true) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetWeight(bold ? Engine::FontWeight::Bold : Engine::FontWeight::Normal);
    label.SetAlignment(Engine::HorizontalAlign::Center, Engine::VerticalAlign::Middle);
    return label;
}

Engine::Image& Shape(GameObject& object, Color color, float radius, bool blocksTaps = false) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // Off by default, so decoration does not catch taps meant for something else.
    image.SetRaycastTarget(blocksTaps);
    return image;
}

GameObject& LayerRoot(std::string name, int order) {
    auto& root = GameObject::Create(std::move(name));
    root.transform().Stretch();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    // The overlay uses 30000 and the banner layer 29999, so a full-screen advert covers the
    // banner.
    canvas.SetSortingOrder(order);
    return root;
}

Engine::Button& RoundButton(GameObject& object, std::string label, float textSize) {
    // Half the height as radius gives round ends: a height of 48 gives 24, a full circle for the
    // 48 by 48 close button. The object's size must therefore be set before this call, as At does.
    Shape(object, Color{1, 1, 1, 0.18f}, object.transform().SizeDelta().y / 2, true).SetBorder(2, Muted);
    Caption(object.AddChild("Label"), std::move(label), textSize, Light).transform().Stretch();
    return object.AddComponent<Engine::Button>();
}

} // namespace

AdOverlay& AdOverlay::Create(AdFormat format, double seconds) {
    auto& root = LayerRoot("AdOverlay", SortingOrder);
    // Full screen and a raycast target: no tap reaches the game below.
    Shape(root, Backdrop, 0, true);
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay._format = format;
    // _length stays fixed as the divisor for the progress bar while _remaining counts down. A
    // negative duration becomes 0.
    overlay._length = overlay._remaining = std::max(0.0, seconds);

    Caption(At(root, "Title", {0.5f, 1}, {0, -70}, {300, 30}),
            format == AdFormat::Rewarded ? "Rewarded advert" : "Advertisement", 18, Muted, false);
    auto& card = At(root, "Card", {0.5f, 0.5f}, {0, 30}, {300, 360});
    Shape(card, format == AdFormat::Rewarded ? CardRewarded : Card, 24);
    Caption(At(card, "Brand", {0.5f, 1}, {0, -60}, {260, 60}), "Test advert", 34, Light);
    Caption(At(card, "Line", {0.5f, 1}, {0, -120}, {260, 40}), "from the mediation stand-in", 16, Muted,
            false);
    auto& countdown = At(card, "_adCountdown", {0.5f, 0}, {0, 70}, {120, 90});
    overlay._parts.countdown = &Caption(countdown, "", 64, Light);
    auto& track = At(root, "ProgressTrack", {0.5f, 0}, {0, 150}, {300, 8});
    Shape(track, Color{1, 1, 1, 0.2f}, 4);
    auto& bar = At(track, "_adProgress", {0, 0.5f}, {0, 0}, {300, 8});
    overlay._parts.progress = &Shape(bar, Light, 4);
    overlay._parts.progress->SetFillAmount(0);

    overlay._parts.closeButton =
        &RoundButton(At(root, "_adCloseButton", {1, 1}, {-20, -60}, {48, 48}), "\xE2\x9C\x95", 22);
    overlay._parts.closeButton->SetInteractable(false);
    // Dimmed until it works.
    overlay._parts.closeGroup = &overlay._parts.closeButton->gameObject().AddComponent<Engine::CanvasGroup>();
    overlay._parts.closeGroup->SetAlpha(0.35f);
    // For other formats skipButton stays unset, which is why Wire and Update test it first.
    if (format == AdFormat::Rewarded)
        overlay._parts.skipButton =
            &RoundButton(At(root, "_adSkipButton", {0.5f, 0}, {0, 70}, {160, 48}), "Skip", 18);
    overlay.Wire();
    // Writes the first number now, so the countdown is not blank until the first Update.
    overlay.ShowRemaining();
    return overlay;
}

// The two handlers have opposite conditions: close acts only when the countdown is at 0, skip only
// before that. So Closed(true) means the advert was not watched to its end.
void AdOverlay::Wire() {
    if (_parts.closeButton)
        _parts.closeButton->OnClick.Add([this] {
            if (CanClose() && Closed) Closed(false);
        });
    if (_parts.skipButton)
        _parts.skipButton->OnClick.Add([this] {
            if (!CanClose() && Closed) Closed(true);
        });
}

void AdOverlay::BackPressed() {
    if (CanClose() && Closed) Closed(false);
}

void AdOverlay::Update() {
    // At 0 every later frame leaves here, so the finishing steps below run at most once and
    // Completed is not repeated.
    if (_remaining <= 0) return;
    // Clamped so that a long frame ends exactly on 0: with 0.01 left and a frame of 0.03 the
    // result is 0, not -0.02.
    _remaining = std::max(0.0, _remaining - Engine::Time::Delta());
    ShowRemaining();
    if (_remaining > 0) return;
    _parts.closeButton->SetInteractable(true);
    _parts.closeGroup->SetAlpha(1);
    if (_parts.skipButton) _parts.skipButton->gameObject().SetActive(false);
    if (Completed) Completed();
}

// The bar fills as time passes: with a length of 5 and 4 remaining it stands at 1 - 4/5 = 0.2. A
// length of 0 counts as full, which avoids dividing by zero.
void AdOverlay::ShowRemaining() {
    if (_parts.progress)
        _parts.progress->SetFillAmount(_length > 0 ? static_cast<float>(1 - _remaining / _length) : 1.f);
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when the time is really over.
    const int seconds = static_cast<int>(std::ceil(_remaining));
    // The text is set only when the whole second changes, not on each frame. _shownSeconds starts
    // at -1, which no countdown value equals, so the first call writes.
    if (seconds == _shownSeconds || !_parts.countdown) return;
    _shownSeconds = seconds;
    _parts.countdown->SetText(std::to_string(seconds));
}

AdBanner& AdBanner::Create(bool top) {
    auto& root = LayerRoot("AdBannerLayer", AdOverlay::SortingOrder - 1);
    auto& strip = root.AddChild("_adBanner");
    auto& rect = strip.transform();
    // Anchors from 0 to 1 across make the strip as wide as its parent, so the width delta below is
    // 0 and only Height counts. The pivot on the same edge keeps the strip inside the screen.
    rect.SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
    rect.SetPivot({0.5f, top ? 1.f : 0.f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, Height});
    Shape(strip, Color{0.98f, 0.78f, 0.2f}, 0, true);
    Caption(At(strip, "Ad", {0, 0.5f}, {10, 0}, {34, 20}), "AD", 12, Color{0.2f, 0.2f, 0.2f});
    Caption(At(strip, "Text", {0.5f, 0.5f}, {0, 0}, {280, 40}), "Test banner advert", 17,
            Color{0.15f, 0.15f, 0.2f});
    return root.AddComponent<AdBanner>();
}

} // namespace Services::Ads
