/*
 * Builds the object tree of a gift progress bar and returns the view that drives it. The bar with
 * its fill and label comes first, then the gift place, whose gift holds a shadow, a box and the
 * award. Each piece the view needs is noted in one parts structure along the way, and the view
 * receives it at the end, when the tree is complete.
 */
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "framework/Gifts/GiftProgressView.h"
#include "game/Ui/UiKit.h"

#include <algorithm>

namespace Quadrix::Ui {

// The caller decorates the gift box through dressBox, which must hold a function: calling an empty
// std::function throws.
VxCore::Gifts::GiftProgressView& GiftBar(Engine::GameObject& parent, Anchor anchor, Engine::Vector2 offset,
                                         Engine::Vector2 size, const GiftBarLook& look,
                                         const std::function<void(Engine::GameObject& box)>& dressBox) {
    auto& root = Node(parent, "_giftProgressView", anchor, offset, size);
    VxCore::Gifts::GiftProgressView::Parts parts;
    parts.group = &root.AddComponent<Engine::CanvasGroup>();
    auto& bar = Fill(root, "Bar");
    parts.barGroup = &bar.AddComponent<Engine::CanvasGroup>();
    Shape(bar, look.track, look.corner);
    auto& fill = bar.AddChild("Fill");
    // Anchored to the left edge over the full height with its pivot on that edge, the fill starts
    // at zero width and grows to the right as its width is set.
    fill.transform().SetAnchors({0, 0}, {0, 1});
    fill.transform().SetPivot({0, 0.5f});
    fill.transform().SetSizeDelta({0, 0});
    Shape(fill, look.fill, look.corner);
    parts.fill = &fill.transform();
    parts.label = &LabelChild(bar, "Label", look.labelText, look.label);

    auto& place = Node(root, "GiftPlace", look.placeAnchor, look.placeOffset, look.placeSize);
    parts.giftPlace = &place.AddComponent<Engine::CanvasGroup>();
    auto& gift = Fill(place, "Gift");
    parts.gift = &gift.transform();
    parts.giftGroup = &gift.AddComponent<Engine::CanvasGroup>();
    parts.giftCanvas = &gift.AddComponent<Engine::Canvas>();
    auto& shadow = Fill(gift, "Shadow");
    Shape(shadow, look.shadow, look.shadowCorner);
    parts.giftShadow = &shadow.AddComponent<Engine::CanvasGroup>();
    // The shadow starts invisible, though its object stays active.
    parts.giftShadow->SetAlpha(0);
    auto& box = Fill(gift, "GiftBox", look.boxInset);
    parts.giftBox = &box.transform();
    parts.giftBoxImage = &Shape(box, look.box, look.boxCorner);
    dressBox(box);
    auto& award = Fill(gift, "Award");
    parts.award = &award.transform();
    parts.awardGroup = &award.AddComponent<Engine::CanvasGroup>();
    // The award is hints: the bulb on the hint button's orange disc, its count underneath.
    const float side = std::min(look.placeSize.x, look.placeSize.y);
    // Half the shorter side as corner radius makes a square place a disc: 50 by 50 gives a radius
    // of 25.
    parts.awardIcon = &Shape(award, Theme::Accent, side / 2);
    parts.awardIcon->SetBorder(2.5f, Theme::Surface);
    Bulb(Fill(award, "Bulb"), side, Theme::Surface);
    // Sized from the same side: for 50, the label is 100 wide and 40 high, shifted down by 40. Its
    // text starts empty.
    parts.awardLabel = &Label(Node(award, "AwardLabel", Anchor::Bottom, {0, -side * 0.8f}, {side * 2, side * 0.8f}),
                              "", look.awardLabel);
    // The award is built in full but stays inactive, so only the box is seen at first.
    award.SetActive(false);
    // A zero-size marker under the parent and not under the bar's root, so moving or scaling the
    // root leaves it in place.
    parts.centerPoint = &Node(parent, "CenterPoint", Anchor::Center, look.centre, {0, 0}).transform();

    auto& view = root.AddComponent<VxCore::Gifts::GiftProgressView>();
    view.BindParts(parts);
    return view;
}

} // namespace Quadrix::Ui
