#pragma once
#include "engine/Core/Log.h"
#include "engine/Core/Object.h"
#include "framework/Ads/InterstitialPlacement.h"
#include "framework/GameplayStrategy/DefaultGameplayEnvironment.h"
#include "framework/GameplayStrategy/IGameplayEnvironment.h"
#include "framework/GameplayStrategy/IHintsView.h"
#include "framework/GameplayStrategy/ILivesView.h"
#include "framework/GameplayStrategy/ViewRef.h"
#include "framework/RemoteConfig/GameplayRemoteInts.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace VxCore::GameplayStrategy {

// One level in play, game-independent: starting or resuming from the saved state, saving,
// the hearts of an attempt, the hint stock, attempt counting, completion and leaving.
// The game's rules come from the subclass. GPD is built with the hearts of a fresh attempt.
template <typename GT, typename LI, typename LD, typename GPD> class AGameplay : public Engine::Object {
public:
    explicit AGameplay(std::shared_ptr<IGameplayEnvironment> environment)
        : _environment(environment ? std::move(environment)
                                   : std::make_shared<DefaultGameplayEnvironment>()) {}
    ~AGameplay() override = default;
    AGameplay(const AGameplay&) = delete;
    AGameplay& operator=(const AGameplay&) = delete;

    // Start or resume; levelData is the saved state, none when there is none.
    virtual void Init(const LI& levelInfo, const LD* levelData, ViewRef<ILivesView> livesView,
                      ViewRef<IHintsView> hintsView, bool reinit) {
        _levelInfo = levelInfo;
        _livesView = livesView;
        _hintsView = hintsView;
        _gameplayProgressData = CreateProgressData();
        const bool failedAttempt = levelData && levelData->Hearts() <= 0;
        if (!levelData || !failedAttempt) _gameplayProgressData->GenerateByLevelInfo(_levelInfo, -1);
        if (levelData && !failedAttempt) {
            if (_gameplayProgressData->CanRestore(*levelData)) {
                _gameplayProgressData->SetProgress(levelData);
            } else {
                // Lists that do not cover the level are no saved state: a fresh first attempt.
                Engine::Log::Warning("saved level state does not fit level " + _levelInfo.Key());
                levelData = nullptr;
            }
        } else if (failedAttempt) {
            _gameplayProgressData->GenerateByLevelInfo(_levelInfo, levelData->AttemptsCount() + 1);
            SaveProgress();
        }
        if (auto* lives = _livesView.Get()) lives->SetLives(_gameplayProgressData->Hearts);
        InitHintsView();
        SendGameStartEvent(reinit || !levelData || failedAttempt);
    }

    virtual void InitHintsView() {
        if (!_environment->Hints())
            _environment->SetHints(
                _environment->GetRemoteInt(std::string(GameplayRemoteInts::CountHint.Key)));
        if (auto* hints = _hintsView.Get()) {
            hints->SetButtonClickHandler([this, life = Life()] {
                if (!life.expired()) HintClickHandler();
            });
        }
        ShowHintStock();
    }

    // Rebuilds the attempt from the saved state (an unreadable text reads as 0 hearts).
    virtual void Reinit() {
        LD levelData;
        levelData.Parse(_environment->CurrentLevelProgress());
        Init(_levelInfo, &levelData, _livesView, _hintsView, true);
    }

    // A wrong tap: one mistake, one heart; the last heart opens the out-of-hearts flow.
    virtual void SpendHeart() {
        auto& progress = *_gameplayProgressData;
        ++progress.Mistakes;
        --progress.Hearts;
        if (auto* lives = _livesView.Get()) lives->DoSpendLifeAnimation(Guarded([this] { ShowHearts(); }));
        if (progress.Hearts != 0) return;
        if (_environment->IsOnline() && _environment->RewardedVideoAvailable())
            OfferExtraLife();
        else
            ShowLoss();
    }

    virtual void HintUseInternal() = 0;
    virtual void ContinueGameWithNewHeart() {}

    virtual void Finish() {
        SendGameFinishEvent();
        _gameplayProgressData->Finished = true;
        _environment->IncreaseLevel();
    }

    virtual void DevWinStep() {}

    virtual void SaveProgress() {
        if (!_gameplayProgressData || _gameplayProgressData->Finished) return;
        _environment->SetCurrentLevelProgress(_gameplayProgressData->Serialize().ToJson());
    }

    virtual void SendGameStartEvent(bool newGame) = 0;
    virtual void SendGameFinishEvent() = 0;
    virtual void SendGameFailedEvent() = 0;
    virtual void SendHintUsedEvent() = 0;
    virtual void SendGameExitEvent() = 0;
    virtual void Dispose() {}
    // First step of leaving the level: whatever is still animating is settled now, so nothing
    // of this level happens behind the screen the player went to.
    virtual void SettleBeforeLeaving() {}

    // The hint button: a hint from the stock, else a rewarded video for more.
    void HintClickHandler() {
        if (!_gameplayProgressData || _gameplayProgressData->Finished) return;
        const auto stock = _environment->Hints();
        if (stock && *stock >= 1) {
            SendHintUsedEvent();
            HintUseInternal();
            _environment->SetHints(*stock - 1);
            ++_gameplayProgressData->UsedHints;
        } else if (_environment->RewardedVideoAvailable()) {
            _environment->ShowRewardedVideo(Ads::PlacementName(Ads::RewardedVideoPlacement::more_hint),
                                            Guarded([this] { GrantRewardedHints(); }), nullptr);
            return;
        }
        ShowHintStock();
    }

    void DevWin() { Finish(); }

    void SaveProgressOnApplicationPause() {
        if (_gameplayProgressData && !_gameplayProgressData->Finished) SaveProgress();
    }

    void Exit() {
        SettleBeforeLeaving();
        SaveProgress();
        SendGameExitEvent();
        Dispose();
    }

    // The record of the current attempt (none before Init).
    const std::shared_ptr<GPD>& ProgressData() const { return _gameplayProgressData; }
    const LI& LevelInfo() const { return _levelInfo; }
    IGameplayEnvironment& Environment() const { return *_environment; }

protected:
    std::shared_ptr<GPD> CreateProgressData() const {
        return std::make_shared<GPD>(
            _environment->GetRemoteInt(std::string(GameplayRemoteInts::CountLives.Key)));
    }

    // A handler that does nothing once this gameplay is gone.
    template <typename F> auto Guarded(F f) {
        return [f = std::move(f), life = Life()](auto&&... args) {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    LI _levelInfo;
    std::shared_ptr<GPD> _gameplayProgressData;
    ViewRef<ILivesView> _livesView;
    ViewRef<IHintsView> _hintsView;
    std::shared_ptr<IGameplayEnvironment> _environment;

private:
    void ShowHearts() {
        if (auto* lives = _livesView.Get()) lives->SetLives(_gameplayProgressData->Hearts);
    }

    void ShowHintStock() {
        if (auto* hints = _hintsView.Get()) hints->SetHints(_environment->Hints().value_or(0));
    }

    void GrantRewardedHints() {
        const std::int32_t n =
            _environment->GetRemoteInt(std::string(GameplayRemoteInts::CountHintForReward.Key));
        if (const auto stock = _environment->Hints()) _environment->SetHints(*stock + n);
        ShowHintStock();
        if (auto* hints = _hintsView.Get()) hints->DoAddHintAnimation(n);
    }

    void OfferExtraLife() {
        _environment->ShowExtraLifeDialog(Guarded([this] {
                                              ++_gameplayProgressData->Hearts;
                                              ++_gameplayProgressData->UsedExtraHearts;
                                              ContinueGameWithNewHeart();
                                          }),
                                          Guarded([this](Engine::Object* heart) {
                                              if (auto* lives = _livesView.Get())
                                                  lives->DoAddLifeAnimation(
                                                      heart, Guarded([this] { ShowHearts(); }));
                                          }),
                                          Guarded([this] {
                                              SendGameFailedEvent();
                                              StartNewAttempt();
                                              Reinit();
                                          }));
    }

    void ShowLoss() {
        SendGameFailedEvent();
        _environment->ShowLoseDialog(Guarded([this] {
                                         StartNewAttempt();
                                         Reinit();
                                     }),
                                     Guarded([this] {
                                         StartNewAttempt();
                                         _environment->ShowMainWindow();
                                     }));
    }

    // The failed attempt is dropped; the saved state holds the next one with full hearts.
    void StartNewAttempt() {
        Dispose();
        const std::int32_t attempt = _gameplayProgressData->AttemptsCount;
        _gameplayProgressData = CreateProgressData();
        _gameplayProgressData->GenerateByLevelInfo(_levelInfo, attempt + 1);
        SaveProgress();
    }
};

} // namespace VxCore::GameplayStrategy
