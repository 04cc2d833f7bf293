/*
 * Builds a small tree of objects under the given one, notes a pointer to each part the view needs
 * and binds them all to a newly added GiftProgressView. The view comes last because binding needs
 * every part to exist. The view belongs to the object, so the returned reference is good only as
 * long as that object lives.
 */
#pragma once
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/Gifts/GiftProgressView.h"

// A gift bar with every part the view drives and no look, for the framework's tests (the game's
// templates build the real ones): Bar (Fill, Label), GiftPlace/Gift (Shadow, GiftBox, Award/AwardLabel)
// and CenterPoint.
inline VxCore::Gifts::GiftProgressView& AddPlainGiftBar(Engine::GameObject& object) {
    VxCore::Gifts::GiftProgressView::Parts parts;
    parts.group = &object.AddComponent<Engine::CanvasGroup>();
    auto& bar = object.AddChild("Bar");
    parts.barGroup = &bar.AddComponent<Engine::CanvasGroup>();
    auto& fill = bar.AddChild("Fill");
    // The anchors span the bar's full height at its left edge, and with a size delta of zero the
    // fill starts without any width.
    fill.transform().SetAnchors({0, 0}, {0, 1});
    fill.transform().SetSizeDelta({0, 0});
    parts.fill = &fill.transform();
    parts.label = &bar.AddChild("Label").AddComponent<Engine::Text>();
    auto& gift = object.AddChild("GiftPlace").AddChild("Gift");
    // The chained calls above keep only the inner object, so GiftPlace is reached as its parent.
    parts.giftPlace = &gift.Parent()->AddComponent<Engine::CanvasGroup>();
    parts.gift = &gift.transform();
    parts.giftGroup = &gift.AddComponent<Engine::CanvasGroup>();
    parts.giftCanvas = &gift.AddComponent<Engine::Canvas>();
    parts.giftShadow = &gift.AddChild("Shadow").AddComponent<Engine::CanvasGroup>();
    auto& box = gift.AddChild("GiftBox");
    parts.giftBox = &box.transform();
    parts.giftBoxImage = &box.AddComponent<Engine::Image>();
    auto& award = gift.AddChild("Award");
    parts.award = &award.transform();
    parts.awardGroup = &award.AddComponent<Engine::CanvasGroup>();
    parts.awardIcon = &award.AddComponent<Engine::Image>();
    parts.awardLabel = &award.AddChild("AwardLabel").AddComponent<Engine::Text>();
    // The award starts hidden. Deactivating it destroys nothing, so the pointers collected above
    // still refer to live parts.
    award.SetActive(false);
    parts.centerPoint = &object.AddChild("CenterPoint").transform();
    auto& view = object.AddComponent<VxCore::Gifts::GiftProgressView>();
    view.BindParts(parts);
    return view;
}
