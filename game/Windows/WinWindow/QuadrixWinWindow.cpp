/*
 * Runs the level-complete window from opening to hiding. Init fills in the texts and takes over
 * the grid copy, while OpenInternal hides everything and, after a short delay, starts one timed
 * sequence that fades the layers in and moves the grid. That sequence ends in the gift step, and
 * only after it do the buttons appear and accept taps. Dispose can cut in at any stage: it stops
 * whatever is still running, collects the gift if its step was not reached, and destroys the grid
 * copy.
 */
#include "game/Windows/WinWindow/QuadrixWinWindow.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Tween/Sequence.h"
#include "framework/Ads/VxAdsManager.h"
#include "framework/AppData/AppData.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Gifts/GiftProgressView.h"
#include "framework/Localization/Texts.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"
#include "game/Windows/WinWindow/IGameFlow.h"

#include <algorithm>
#include <cmath>

namespace Quadrix {
namespace {

// Positions and lengths in seconds on the opening timeline: white 0 to 0.3, blue 0.3 to 0.6, grid
// 0.4 to 1.0, shine 0.85 to 1.15, title and details 1.05 to 1.35, then the gift step at 1.35.
constexpr double FadeDuration = 0.3;
constexpr double FieldMoveStart = 0.4;
constexpr double FieldMoveDuration = 0.6;
constexpr double ShineStart = 0.85;
constexpr double TitleStart = 1.05;
constexpr double ButtonsTail = 1.3;
constexpr Engine::Vector2 Centre{0.5f, 0.5f};

Engine::Image* ChildImage(Engine::GameObject& root, const char* name) {
    Engine::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<Engine::Image>() : nullptr;
}

} // namespace

// Only the base with its parts is copied. The clone's _random is seeded afresh, so a seed given to
// the original does not carry over.
QuadrixWinWindow::QuadrixWinWindow(const QuadrixWinWindow& other) : WithParts(other) {}

Engine::GameObject* QuadrixWinWindow::GameField() const {
    return _gameField ? &_gameField->gameObject() : nullptr;
}

void QuadrixWinWindow::Init(Engine::GameObject* gameField, std::shared_ptr<QuadrixGameplayProgressData> gpd) {
    IGameFlow& flow = IGameFlow::Current();
    // Both ends are included, so the text keys run from phrases_praise1 to phrases_praise7.
    std::uniform_int_distribution<int> praise(1, PraiseCount);
    if (_parts.title)
        _parts.title->SetText(
            VxCore::Localization::Texts::Translate("phrases_praise" + std::to_string(praise(_random))));

    // A copy left over from an earlier completion that was never hidden would otherwise stay forever.
    ReleaseField();
    _gameField = gameField ? &gameField->transform() : nullptr;
    _gameFieldBorder = gameField ? ChildImage(*gameField, "border") : nullptr;
    _gameFieldShadow = gameField ? ChildImage(*gameField, "shadow") : nullptr;
    if (gameField) Engine::StartRoutine(*this, MoveFieldRoutine());

    // From index 2 on the tutorial counts as done; NextButtonClick reads this flag to choose
    // between the next level and the tutorial.
    if (flow.GetCurrentLangLevelIndex() > 1) VxCore::AppData::SetTutorFinished(true);
    _giftStepPending = true;

    if (_parts.timeField && gpd) {
        // A start time ahead of the clock counts as 0, and part seconds are dropped: 83.9 shows as
        // "83 s".
        const double elapsed = std::max(0.0, Engine::Time::Now() - static_cast<double>(gpd->StartTime));
        _parts.timeField->SetText(std::to_string(static_cast<long long>(std::floor(elapsed))) + " s");
    }
}

Engine::Routine QuadrixWinWindow::MoveFieldRoutine() {
    co_await Engine::NextFrame{};
    MoveFieldIntoParent();
}

void QuadrixWinWindow::MoveFieldIntoParent() {
    Engine::RectTransform* field = _gameField.Get();
    Engine::RectTransform* parent = _parts.gameFieldParent.Get();
    // The routine gets here a frame after Init, when the grid may already have been released.
    if (!field || !parent) return;
    // Re-centred on its own middle so that the open animation can bring it to the parent's centre.
    const Engine::Vector2 size = field->Size();
    // Size and centre are measured before the new parent, anchors and pivot change what they are
    // relative to, and are written back afterwards so the grid does not jump.
    const Engine::Vector2 centre = field->LocalToCanvas().Apply(field->LocalRect().Center());
    field->gameObject().SetParent(parent->gameObject());
    field->SetAnchors(Centre, Centre);
    field->SetPivot(Centre);
    field->SetSizeDelta(size);
    field->SetPosition(centre);
}

void QuadrixWinWindow::OpenInternal(VxCore::Windows::WindowCallback openCallback) {
    // A second opening must not run beside an earlier one, as both would drive the same objects.
    StopOpening();
    for (auto* group : {&_parts.whiteBackground, &_parts.blueBackground, &_parts.shineGroup,
                        &_parts.buttonsCanvasGroup, &_parts.detailsGroup})
        if (*group) (*group)->SetAlpha(0);
    // Transparent buttons would still take taps: they wait for the gift animation.
    if (_parts.buttonsCanvasGroup) _parts.buttonsCanvasGroup->SetInteractable(false);
    if (_parts.title) _parts.title->SetColor(_parts.title->Color().WithAlpha(0));
    if (_parts.giftProgressView) _parts.giftProgressView->Hide();
    // The handle is kept so that StopOpening can cancel the wait before any sequence exists.
    _openDelay = Engine::StartRoutine(*this, OpenRoutine(std::move(openCallback)));
}

Engine::Routine QuadrixWinWindow::OpenRoutine(VxCore::Windows::WindowCallback openCallback) {
    co_await Engine::WaitForSeconds{OpenDelay};
    PlayOpenSequence(std::move(openCallback));
}

void QuadrixWinWindow::PlayOpenSequence(VxCore::Windows::WindowCallback openCallback) {
    using namespace Engine::Tween;
    _openSequence = Sequence::Create();
    auto& s = *_openSequence;
    s.SetOwner(*this);
    if (auto* white = _parts.whiteBackground.Get()) s.Insert(0, Fade(*white, 1, FadeDuration));
    // Fires when the white fade has ended, so the caller's callback and the confetti wait for the
    // full backdrop.
    s.InsertCallback(FadeDuration, [this, openCallback = std::move(openCallback)] {
        if (openCallback) openCallback();
        if (_parts.confetti) _parts.confetti->Play();
    });
    if (auto* blue = _parts.blueBackground.Get()) s.Insert(FadeDuration, Fade(*blue, 1, FadeDuration));
    if (auto* field = _gameField.Get()) {
        // Y 0 is the parent's centre only because MoveFieldIntoParent centred the grid's anchors
        // and pivot.
        s.Insert(FieldMoveStart, MoveYTo(*field, 0, FieldMoveDuration));
        s.Insert(FieldMoveStart, ScaleTo(*field, FieldScale, FieldMoveDuration));
    }
    for (auto* image : {_gameFieldBorder.Get(), _gameFieldShadow.Get()})
        if (image) s.Insert(FieldMoveStart, ColorTo(*image, Engine::Color::White(), FieldMoveDuration));
    if (auto* shine = _parts.shineGroup.Get()) s.Insert(ShineStart, Fade(*shine, 1, FadeDuration));
    if (auto* title = _parts.title.Get()) s.Insert(TitleStart, FadeColor(*title, 1, FadeDuration));
    if (auto* details = _parts.detailsGroup.Get()) s.Insert(TitleStart, Fade(*details, 1, FadeDuration));
    s.InsertCallback(TitleStart + FadeDuration, [this] { PlayGiftProgress(); });
}

void QuadrixWinWindow::PlayGiftProgress() {
    // Cleared first: from here on Dispose no longer collects the award itself.
    _giftStepPending = false;
    VxCore::Gifts::GiftManager* giftManager = IGameFlow::Current().GiftManager();
    // With nothing to animate the buttons come at once; otherwise they would stay hidden and
    // untappable.
    if (!_parts.giftProgressView || !giftManager) return ShowButtons();
    // The gift view plays its own sequence; the buttons follow when it completes.
    _giftSequence = _parts.giftProgressView->AnimateProgress(*giftManager);
    // The completion callback holds a bare this, so the life token is checked in case the window
    // is gone by then.
    const auto life = Life();
    _giftSequence->OnComplete([this, life] {
        if (!life.expired()) ShowButtons();
    });
}

void QuadrixWinWindow::ShowButtons() {
    if (_parts.buttonsCanvasGroup) _parts.buttonsCanvasGroup->SetInteractable(true);
    // Stored in _openSequence again so that StopOpening also ends the button fade.
    _openSequence = Engine::Tween::Sequence::Create();
    _openSequence->SetOwner(*this);
    if (auto* buttons = _parts.buttonsCanvasGroup.Get())
        _openSequence->Append(Engine::Tween::Fade(*buttons, 1, FadeDuration));
    // Keeps the sequence running after the fade, 0.3 + 1.3 = 1.6 seconds in all.
    _openSequence->AppendInterval(ButtonsTail);
}

void QuadrixWinWindow::StopOpening() {
    // The delay is stopped before the sequences, since its routine would otherwise build a new one
    // later. With nothing running the whole call has no effect, so it can be repeated.
    _openDelay.Stop();
    if (_openSequence) _openSequence->Kill();
    if (_giftSequence) _giftSequence->Kill();
    _openSequence.reset();
    _giftSequence.reset();
}

void QuadrixWinWindow::NextButtonClick() {
    IGameFlow& flow = IGameFlow::Current();
    if (VxCore::AppData::TutorFinished())
        flow.StartLevel();
    else
        flow.StartTutor();
}

void QuadrixWinWindow::HomeButtonClick() {
    // The callback captures nothing of this window, so it still works if the window is gone when
    // it runs.
    VxCore::Ads::VxAdsManager::ShowInterstitialIfAllowed(VxCore::Ads::InterstitialPlacement::home,
                                                         [] { IGameFlow::Current().ShowMainWindow({}); });
}

void QuadrixWinWindow::Dispose() {
    // Hidden before the opening finished: its callbacks would close windows opened since.
    StopOpening();
    // The gift of this completion is the player's whatever they tapped before its step.
    if (_giftStepPending)
        if (auto* giftManager = IGameFlow::Current().GiftManager()) giftManager->CollectDueAward();
    // Keeps a second Dispose from collecting the award again.
    _giftStepPending = false;
    ReleaseField();
}

void QuadrixWinWindow::ReleaseField() {
    // Border and shadow are children of the grid, so destroying it covers them and their
    // references are only cleared.
    if (auto* field = GameField()) Engine::Destroy(*field);
    _gameField = nullptr;
    _gameFieldBorder = nullptr;
    _gameFieldShadow = nullptr;
}

} // namespace Quadrix
