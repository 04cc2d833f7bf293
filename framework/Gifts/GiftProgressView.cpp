/*
 * Shows progress towards the next gift, either at once through SetProgress or as a tween sequence
 * built by AnimateProgress. When the bar is exactly full, AppendAward adds the award steps, the
 * last of which calls StartFlight. The flight is a separate sequence that ends by calling
 * ResetGiftPlace, which puts the tweened objects back and redraws the bar from the gift manager
 * kept by AnimateProgress. Building the sequence already changes the scene and collects a due
 * award, so AnimateProgress has effects even before its result is played.
 */
#include "framework/Gifts/GiftProgressView.h"

#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Tween.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Localization/Texts.h"

#include <algorithm>

namespace VxCore::Gifts {
namespace {
using Engine::Vector2;
using Engine::Vector3;
using Engine::Tween::Sequence;
using Engine::Tween::Tweener;

std::shared_ptr<Tweener> Rotate(Engine::RectTransform& rect, float degrees, double seconds) {
    return Engine::Tween::To([&rect] { return rect.Rotation(); }, [&rect](float r) { rect.SetRotation(r); },
                             degrees, seconds);
}

// Tweens the pivot to a point on the canvas (the engine's MoveTo tweens the anchored position).
std::shared_ptr<Tweener> MoveToCanvasPoint(Engine::RectTransform& rect, Vector2 to, double seconds) {
    return Engine::Tween::To([&rect] { return rect.Position(); }, [&rect](Vector2 p) { rect.SetPosition(p); },
                             to, seconds);
}
} // namespace

std::unique_ptr<Engine::Component> GiftProgressView::Clone() const {
    auto copy = std::make_unique<GiftProgressView>(*this);
    // The member-wise copy shares the original's flight, whose callbacks hold the original's this;
    // the copy starts with none.
    copy->_flySequence.reset();
    return copy;
}

void GiftProgressView::RemapReferences(Engine::CloneContext& ctx) {
    // One loop per Ref type, since a braced list needs a single element type. A part added to
    // Parts must be added here too, or a cloned view keeps driving the template's object.
    for (auto* ref : {&_parts.group, &_parts.barGroup, &_parts.giftPlace, &_parts.giftGroup,
                      &_parts.giftShadow, &_parts.awardGroup})
        ctx.Remap(*ref);
    for (auto* ref : {&_parts.fill, &_parts.gift, &_parts.giftBox, &_parts.award, &_parts.centerPoint})
        ctx.Remap(*ref);
    ctx.Remap(_parts.label);
    ctx.Remap(_parts.awardLabel);
    ctx.Remap(_parts.giftBoxImage);
    ctx.Remap(_parts.awardIcon);
    ctx.Remap(_parts.giftCanvas);
    ctx.Remap(_target);
}

void GiftProgressView::BindParts(const Parts& parts) {
    _parts = parts;
    // Remembered as the place ResetGiftPlace returns the gift to, so it must be read before a
    // tween moves the gift. Awake reads it again for parts that were already bound, as in a clone.
    if (_parts.gift) _giftStart = _parts.gift->AnchoredPosition();
}

void GiftProgressView::Awake() {
    if (_parts.gift) _giftStart = _parts.gift->AnchoredPosition();
}

void GiftProgressView::SetFlyCurves(Engine::Tween::AnimationCurve x, Engine::Tween::AnimationCurve y) {
    _flyCurveX = std::move(x);
    _flyCurveY = std::move(y);
}

void GiftProgressView::SetFill(float fraction) {
    if (!_parts.fill) return;
    // The bar's width comes from its right anchor: 3 of 5 gives 0.6 of the parent. The zero
    // horizontal size delta below keeps a fixed width from being added to that.
    _parts.fill->SetAnchorMax({fraction, _parts.fill->AnchorMax().y});
    _parts.fill->SetSizeDelta({0, _parts.fill->SizeDelta().y});
}

void GiftProgressView::SetProgress(GiftManager& giftManager) {
    // The still bar has no award animation: a gift due here is granted, and the next bar shown.
    giftManager.CollectDueAward();
    SetProgress(giftManager.GetGiftProgress());
}

void GiftProgressView::SetProgress(std::pair<int, int> progress) {
    const auto [done, length] = progress;
    // A length of zero or less means there is no gift to work towards. The steps below reverse
    // what Hide does, so a hidden view can be shown again.
    if (length <= 0) return Hide();
    gameObject().SetActive(true);
    if (_parts.group) _parts.group->SetAlpha(1);
    SetState(done, length);
}

void GiftProgressView::SetState(int levelsCount, int targetCount) {
    // The guard avoids dividing by zero, and the clamp keeps the fill inside the bar: 7 of 5 fills
    // it to 1, while the label still gets the raw numbers.
    SetFill(targetCount > 0 ? std::clamp(static_cast<float>(levelsCount) / targetCount, 0.f, 1.f) : 0.f);
    if (_parts.label)
        _parts.label->SetText(
            VxCore::Localization::Texts::Format(VxCore::Localization::Texts::Translate("x_of_y"),
                                                {std::to_string(levelsCount), std::to_string(targetCount)}));
}

void GiftProgressView::Hide() {
    if (_parts.group) _parts.group->SetAlpha(0);
    gameObject().SetActive(false);
}

std::shared_ptr<Sequence> GiftProgressView::AnimateProgress(GiftManager& giftManager) {
    auto sequence = Sequence::Create();
    sequence->SetOwner(*this);
    // Kept for ResetGiftPlace, which runs long after this call returns; the manager has to be
    // reachable until then.
    _giftManager = &giftManager;
    const auto [done, length] = giftManager.GetGiftProgress();
    if (length <= 0) {
        Hide();
        return sequence;
    }
    // The bar as it was before this level.
    SetFill(static_cast<float>(std::max(done - 1, 0)) / length);
    if (_parts.giftBox) _parts.giftBox->gameObject().SetActive(true);
    if (_parts.award) _parts.award->gameObject().SetActive(false);

    gameObject().SetActive(true);
    auto& group = *_parts.group;
    auto& self = transform();
    group.SetAlpha(0);
    sequence->Append(Engine::Tween::Fade(group, 1, 0.3));
    sequence->Append(Engine::Tween::ScaleTo(self, 1.05f, 0.3));
    sequence->Join(Engine::Tween::To([this] { return _parts.fill->AnchorMax().x; },
                                     [this](float x) { SetFill(x); }, static_cast<float>(done) / length,
                                     0.3));
    // The counts are captured by value because AppendAward collects the award before this callback
    // plays; asking the manager then could give the next gift's numbers.
    sequence->AppendCallback(
        [this, progress = std::pair{done, length}] { SetState(progress.first, progress.second); });
    sequence->Append(Engine::Tween::ScaleTo(self, 1, 0.15));
    if (done == length) AppendAward(*sequence, giftManager);
    return sequence;
}

void GiftProgressView::AppendAward(Sequence& sequence, GiftManager& giftManager) {
    // Read before collecting, and both happen while the sequence is being built. The award is
    // therefore granted even if the animation is cut short.
    const auto [type, count] = giftManager.GetAward();
    giftManager.CollectAward();
    _parts.awardIcon->SetSprite(giftManager.GetAwardIconByType(type));
    _parts.awardLabel->SetText(std::to_string(count));

    auto& gift = *_parts.gift;
    auto& box = *_parts.giftBox;
    auto& award = *_parts.award;
    // AnimateProgress has appended 0.3 + 0.3 + 0.15 = 0.75 seconds, so after this pause the bar
    // starts to fade at 1.0. Insert times count from the start of the whole sequence: 1.15 falls
    // within that fade, and a changed earlier duration calls for moving 1.15 and 2.75 as well.
    sequence.AppendInterval(0.25);
    sequence.Append(Engine::Tween::Fade(*_parts.barGroup, 0, 0.2));
    sequence.Insert(1.15, MoveToCanvasPoint(gift, _parts.centerPoint->Position(), 0.35));
    auto grow = Engine::Tween::ScaleTo(gift, 2, 0.35);
    grow->SetEase(Engine::Tween::Ease::OutBack());
    sequence.Insert(1.15, grow);
    sequence.Insert(1.15, Engine::Tween::Fade(*_parts.giftShadow, 1, 0.35));
    // Seven turns of 0.1 seconds rock the box; the final 0 leaves it upright before it opens.
    for (const float degrees : {-8.f, 8.f, -8.f, 8.f, -8.f, 8.f, 0.f})
        sequence.Append(Rotate(box, degrees, 0.1));
    sequence.AppendInterval(0.3);
    // Sets the start values for the award tweens below. They are set here, not while building, so
    // the award stays inactive until the box has finished rocking.
    sequence.AppendCallback([this, &award] {
        award.gameObject().SetActive(true);
        _parts.awardGroup->SetAlpha(0);
        award.SetAnchoredPosition({award.AnchoredPosition().x, -17});
        award.SetLocalScale(0.7f);
        _parts.giftCanvas->SetOverrideSorting(true);
    });
    sequence.Append(Engine::Tween::ScaleTo(box, 0.7f, 0.2));
    sequence.Append(Engine::Tween::MoveYTo(box, 17, 0.2));
    auto& boxImage = *_parts.giftBoxImage;
    sequence.Join(Engine::Tween::To(
        [&boxImage] { return boxImage.Color().a; },
        [&boxImage](float a) { boxImage.SetColor(boxImage.Color().WithAlpha(a)); }, 0, 0.2));
    sequence.Insert(2.75, Engine::Tween::MoveYTo(award, 0, 0.3));
    sequence.Insert(2.75, Engine::Tween::ScaleTo(award, 1, 0.3));
    sequence.Insert(2.75, Engine::Tween::Fade(*_parts.awardGroup, 1, 0.3));
    sequence.AppendCallback([this] { StartFlight(); });
}

void GiftProgressView::StartFlight() {
    auto& gift = *_parts.gift;
    // Read when the flight starts, so a target that has moved since the sequence was built is
    // still hit. Without a target the gift shrinks and fades where it is.
    const Vector2 target = _target ? _target->Position() : gift.Position();
    _flySequence = Sequence::Create();
    _flySequence->SetOwner(*this);
    _flySequence->AppendInterval(0.4);
    // Each axis has its own tween so that it can have its own curve. The setters keep the other
    // axis's current value, otherwise the two would overwrite each other.
    auto flyX = Engine::Tween::To([&gift] { return gift.Position().x; },
                                  [&gift](float x) {
                                      gift.SetPosition({x, gift.Position().y});
                                  },
                                  target.x, 0.35);
    auto flyY = Engine::Tween::To([&gift] { return gift.Position().y; },
                                  [&gift](float y) {
                                      gift.SetPosition({gift.Position().x, y});
                                  },
                                  target.y, 0.35);
    // The editor's curves shape each axis; without keys the flight is straight.
    if (!_flyCurveX.Keys().empty()) flyX->SetEase(Engine::Tween::Ease::Curve(_flyCurveX));
    if (!_flyCurveY.Keys().empty()) flyY->SetEase(Engine::Tween::Ease::Curve(_flyCurveY));
    _flySequence->Append(flyX);
    _flySequence->Join(flyY);
    _flySequence->Join(Engine::Tween::ScaleTo(gift, 1, 0.35));
    // The flight lasts from 0.4 to 0.75, so this fade ends just as the gift arrives, while the
    // target starts its short pulse.
    _flySequence->Insert(0.65, Engine::Tween::Fade(*_parts.giftGroup, 0, 0.1));
    if (_target) {
        _flySequence->Insert(0.65, Engine::Tween::ScaleTo(*_target, 1.05f, 0.2));
        _flySequence->Insert(0.85, Engine::Tween::ScaleTo(*_target, 1, 0.1));
    }
    _flySequence->AppendCallback([this] {
        // The reset makes the gift visible at its start place; hiding its holder in the same
        // callback lets it fade in instead of popping up.
        ResetGiftPlace();
        _parts.giftPlace->SetAlpha(0);
    });
    _flySequence->Append(Engine::Tween::Fade(*_parts.giftPlace, 1, 0.3));
}

void GiftProgressView::ResetGiftPlace() {
    auto& gift = *_parts.gift;
    gift.SetAnchoredPosition(_giftStart);
    gift.SetLocalScale(1);
    _parts.giftCanvas->SetOverrideSorting(false);
    _parts.giftGroup->SetAlpha(1);
    _parts.giftShadow->SetAlpha(0);
    auto& box = *_parts.giftBox;
    box.gameObject().SetActive(true);
    box.SetLocalScale(1);
    box.SetRotation(0);
    // Only the height was tweened (to 17), so the horizontal place is left as it is.
    box.SetAnchoredPosition({box.AnchoredPosition().x, 0});
    _parts.giftBoxImage->SetColor(Engine::Color::White());
    _parts.award->gameObject().SetActive(false);
    _parts.barGroup->SetAlpha(1);
    // Redraws the bar with the progress after the award. If AnimateProgress was never called there
    // is no manager, and the fill and label stay unchanged.
    if (_giftManager) SetProgress(*_giftManager);
}

} // namespace VxCore::Gifts
