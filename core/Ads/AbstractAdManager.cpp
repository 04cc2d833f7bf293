/*
 * Runs the shared flow of rewarded videos, interstitials and banners, while a derived adapter
 * makes the service calls and reports back through the notification methods. A full-screen show
 * looks up a cooldown rule, stores the callbacks, placement and rule id, marks itself in flight,
 * starts the watchdog and only then calls the adapter. A close or failure is accepted only while
 * that flight is open, which is how late or repeated notices are dropped. Both advert kinds share
 * one placement, one current rule id and one watchdog, so they rely on only one advert being in
 * flight. The configuration must be set and Initialize run before any show.
 */
#include "core/Ads/AbstractAdManager.h"

#include "core/Ads/AdsConfigError.h"
#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/DI/Injector.h"
#include "engine/Io/Prefs.h"

#include <sstream>

namespace Ostrel::Core::Ads {

using Modules::Core::Platform::Enum::AdTypeName;

namespace {
// Empties the slot before calling, so a second notice finds nothing to call, and a callback that
// stores a new one in the same slot does not have it wiped afterwards. An empty slot is skipped.
template <typename Callback, typename... Args> void CallOnce(Callback& callback, Args&&... args) {
    if (auto call = std::exchange(callback, nullptr)) call(std::forward<Args>(args)...);
}
} // namespace

// Both timers hold a lambda that captures this, so they are cancelled before the members they use
// go away.
AbstractAdManager::~AbstractAdManager() {
    m_watchdog.Dispose();
    m_interReload.Dispose();
}

void AbstractAdManager::Inject(Engine::DI::Injector& injector) {
    // Sharing with an empty owner gives a pointer that does not own the config: the container's
    // object must outlive this manager, and dropping the pointer deletes nothing.
    m_adsConfig =
        std::shared_ptr<AbstractAdConfig>(std::shared_ptr<void>{}, &injector.Get<AbstractAdConfig>());
    m_analytics = injector.TryGet<IAdsAnalytics>();
    m_adsStateChecker = &injector.Get<State::IAdsStateChecker>();
    if (const auto* status = injector.TryGet<AnalyticsStatus>("Ads")) SendStatus = *status;
    Initialize();
}

void AbstractAdManager::Construct(std::shared_ptr<AbstractAdConfig> config, IAdsAnalytics* analytics,
                                  State::IAdsStateChecker* stateChecker) {
    m_adsConfig = std::move(config);
    m_analytics = analytics;
    m_adsStateChecker = stateChecker;
}

// Builds one cooldown per rule, keyed by id, and lets the adapter set itself up last, when the
// rules are in place. Null entries are skipped. It is meant to run once: the map is not cleared,
// so a second run with the same rules throws on the first id.
void AbstractAdManager::Initialize() {
    for (const auto& rule : m_adsConfig->CooldownConfigs()) {
        if (!rule) continue;
        if (m_cooldowns.contains(rule->Id()))
            throw AdsConfigError("Cooldown config with id " + rule->Id() + " is defined twice");
        m_cooldowns.emplace(rule->Id(), std::make_unique<AdCooldown>(rule));
    }
    OnInitialize();
}

// Availability asks without a rule id: some rule of the type lets an advert through.
bool AbstractAdManager::RuleCompleted(AdType adType) {
    for (const auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config->AdsType() == adType && cooldown->CooldownCompleted) return true;
    // A type without rules ends here too, so its adverts are never reported as available.
    return false;
}

// The "no_ads" preference is not consulted: it holds back interstitials and banners, while
// rewarded videos stay on offer. Without a state checker the guard counts as open.
bool AbstractAdManager::IsRewardedVideoAvailable() {
    if (IsFullscreenAdShowing() || (m_adsStateChecker && m_adsStateChecker->IsGuarding())) return false;
    return IsRewardedVideoReady() && RuleCompleted(AdType::Reward);
}

bool AbstractAdManager::IsInterstitialAvailable() {
    if (IsFullscreenAdShowing() || !HasAds()) return false;
    return IsInterstitialReady() && RuleCompleted(AdType::Inter);
}

bool AbstractAdManager::HasAds() const {
    return !Engine::Prefs::HasCurrent() || Engine::Prefs::Current().GetInt("no_ads") == 0;
}

// With an id, an unknown rule or one of the wrong type is logged and gives null. Without an id,
// the type must have exactly one rule, otherwise this throws. For example, with one Reward rule
// and two Inter rules, an empty id finds the Reward rule but throws for Inter.
AdCooldown* AbstractAdManager::GetAdCooldown(AdType adType, const CooldownId& cooldownId) {
    if (cooldownId && !cooldownId->empty()) {
        const auto found = m_cooldowns.find(*cooldownId);
        if (found == m_cooldowns.end()) {
            Engine::Log::Error("Can't find cooldown config with id " + *cooldownId);
            return nullptr;
        }
        if (found->second->Config->AdsType() != adType) {
            Engine::Log::Error("Cooldown config with id " + *cooldownId + " has wrong ad type");
            return nullptr;
        }
        return found->second.get();
    }
    AdCooldown* only = nullptr;
    int count = 0;
    for (auto& [id, cooldown] : m_cooldowns) {
        if (cooldown->Config->AdsType() != adType) continue;
        only = cooldown.get();
        ++count;
    }
    if (count == 0)
        throw AdsConfigError("Cooldown config with ad type " + AdTypeName(adType) + " not exist!");
    if (count > 1) throw AdsConfigError("Unable to determine cooldown, specify param cooldownId");
    return only;
}

// The show methods use this form, so a faulty configuration refuses one advert instead of throwing
// into the game.
AdCooldown* AbstractAdManager::FindAdCooldown(AdType adType, const CooldownId& cooldownId) {
    try {
        return GetAdCooldown(adType, cooldownId);
    } catch (const AdsConfigError& e) {
        Engine::Log::Error(e.what());
        return nullptr;
    }
}

void AbstractAdManager::SendEvent(const std::string& eventName, const std::string& placement) {
    if (!m_analytics) return;
    AdEventParameters parameters;
    if (!placement.empty()) parameters.emplace_back("placement", placement);
    m_analytics->CustomEvent(eventName, parameters, AdEventTarget::Default, true);
}

void AbstractAdManager::OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                                        const std::string& placement) {
    if (!m_analytics) return;
    AdEventParameters parameters{{"fail_reason", errorCode}};
    if (!placement.empty()) parameters.emplace_back("placement", placement);
    m_analytics->CustomEvent(eventName, parameters, AdEventTarget::Default, true);
}

void AbstractAdManager::TryShowRewardedVideo(Action onClosed, Action onFinishedSuccess, Action onCanceled,
                                             ErrorAction onError, const std::string& placement,
                                             const CooldownId& cooldownId) {
    // The rule is looked up before anything is marked as showing, so a configuration fault
    // refuses this video only and never leaves the guard closed.
    AdCooldown* rule = FindAdCooldown(AdType::Reward, cooldownId);
    if (!rule) {
        Engine::Log::Error("Can't find cooldown config for reward video");
        if (onError) onError("-1");
        return;
    }
    // Refused before the guard is touched, and reported to the caller's own onError rather than
    // the wrapped one, because releasing here would open a guard that may belong to the advert on
    // screen.
    if (IsFullscreenAdShowing() || !m_adsStateChecker->IsAdsAvailable(placement)) {
        if (onError) onError("-1");
        return;
    }
    // From here on the guard is taken, so each way out must run one of the wrapped callbacks
    // below, which give it back.
    m_adsStateChecker->SetIsUnderShowing(true);
    auto* checker = m_adsStateChecker;
    // Captures the checker and a life token instead of this, so a callback that outlives the
    // manager leaves the checker alone. It can run twice for one video, at the reward and again at
    // the close.
    auto release = [checker, life = Life()] {
        if (!life.expired()) checker->RewardVideoCallback();
    };
    Action closed = [onClosed = std::move(onClosed), release] {
        if (onClosed) onClosed();
        release();
    };
    Action success = [onFinishedSuccess = std::move(onFinishedSuccess), release] {
        if (onFinishedSuccess) onFinishedSuccess();
        release();
    };
    ErrorAction error = [onError = std::move(onError), release](const std::string& code) {
        if (onError) onError(code);
        release();
    };

    // Grants the reward and closes at once without the service: nothing goes in flight, no
    // cooldown starts and no analytics event or signal is sent.
    if (m_isSkipRewardedVideo) {
        Engine::Log::Warning("Rewarded video skipped: the skip switch is on in the debug panel");
        success();
        closed();
        return;
    }
    if (rule->CooldownCompleted && IsRewardedVideoReady()) {
        m_placement = placement;
        m_currentCooldown = rule->Config->Id();
        m_onRewardedVideoAdClosedCommonAction = std::move(closed);
        m_onRewardedVideoAdFinishedSuccessAction = std::move(success);
        // Stored unwrapped, since the closed callback runs before it and has already released the
        // guard.
        m_onRewardedVideoAdCanceledAction = std::move(onCanceled);
        m_onRewardedVideoAdErrorAction = std::move(error);
        m_rewardedVideoAdRewarded = false;
        // Must be set before the adapter is called: it may report back from inside the call, and
        // notices are ignored while nothing is in flight. The watchdog starts first for the same
        // reason, so an immediate end can cancel it.
        m_rewardedInFlight = true;
        SendEvent("ad_rewarded_start", placement);
        StartWatchdog();
        ShowRewardedVideo();
        return;
    }
    // The wrapped callback, so the guard taken above is released as well.
    error("-1");
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
    if (!rule->CooldownCompleted) Engine::Log::Warning("Reward video cooldown");
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool isAvailable) {
    m_rewardedAvailabilityChanged.Raise(isAvailable);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent() {
    m_rewardedStarted.Raise();
    m_rewardedVideoAdRewarded = false;
}

void AbstractAdManager::RewardedVideoAdClickedEvent() { m_rewardedClicked.Raise(); }

void AbstractAdManager::RewardedVideoAdRewardedEvent() {
    // The outcome is decided once: a reward after the advert ended grants nothing.
    if (!m_rewardedInFlight || m_rewardedVideoAdRewarded) {
        Engine::Log::Info("Rewarded video reward after the advert ended; ignored");
        return;
    }
    // The reward does not end the advert. It stays in flight, and blocks other full-screen
    // adverts, until it is closed, fails or times out.
    m_rewardedVideoAdRewarded = true;
    SendEvent("ad_rewarded_show", m_placement);
    CallOnce(m_onRewardedVideoAdFinishedSuccessAction);
    m_rewardedRewarded.Raise();
}

// Called before the game's callbacks, so a repeated close or failure arriving during them is
// already ignored and the timer cannot fire for an ended advert.
void AbstractAdManager::EndRewardedFlight() {
    m_rewardedInFlight = false;
    m_watchdog.Dispose();
}

// Cooldowns restart first, then the closed callback and signal run. Without a reward, the cancel
// event, callback and signal follow, so a cancelled video reports both closed and canceled, in
// that order.
void AbstractAdManager::RewardedVideoAdClosedEvent() {
    if (!m_rewardedInFlight) {
        Engine::Log::Info("Rewarded video closed after it had ended; ignored");
        return;
    }
    EndRewardedFlight();
    if (m_adsConfig->ResetIntersAfterRewardVideo()) ClearCooldowns(AdType::Inter);
    ClearCooldown(m_currentCooldown);
    CallOnce(m_onRewardedVideoAdClosedCommonAction);
    m_rewardedClosed.Raise();
    if (!m_rewardedVideoAdRewarded) {
        SendEvent("ad_rewarded_cancel", m_placement);
        CallOnce(m_onRewardedVideoAdCanceledAction);
        m_rewardedCanceled.Raise();
    }
    m_onRewardedVideoAdFinishedSuccessAction = nullptr;
    m_onRewardedVideoAdErrorAction = nullptr;
}

// Of the callbacks still stored only the error one runs; the others are dropped first. No cooldown
// is restarted, so a failed show does not cost the player a wait.
void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode) {
    if (!m_rewardedInFlight) {
        Engine::Log::Info("Rewarded video failure after it had ended; ignored: " + errorCode);
        return;
    }
    EndRewardedFlight();
    OnAdFailedEvent("ad_rewarded_fail", errorCode, m_placement);
    m_onRewardedVideoAdClosedCommonAction = nullptr;
    m_onRewardedVideoAdFinishedSuccessAction = nullptr;
    m_onRewardedVideoAdCanceledAction = nullptr;
    CallOnce(m_onRewardedVideoAdErrorAction, errorCode);
    m_rewardedShowFailed.Raise();
}

// Returns true only when the advert was handed to the adapter. Refusals are told by false alone;
// onError is kept for a failure after the show has begun. The skip switch runs onClosed but still
// returns false.
bool AbstractAdManager::ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement,
                                         const CooldownId& cooldownId) {
    // Sent ahead of the checks, so it counts requests, including those skipped or refused below.
    if (m_adsConfig->EnabledInterNeededEvent()) SendEvent("ad_interstitial_needed", placement);
    if (m_isSkipInterstitial) {
        Engine::Log::Warning("Interstitial skipped: the skip switch is on in the debug panel");
        if (onClosed) onClosed();
        return false;
    }
    AdCooldown* rule = FindAdCooldown(AdType::Inter, cooldownId);
    if (!rule) {
        Engine::Log::Error("Can't find cooldown config for inter ad type");
        return false;
    }
    if (!rule->CooldownCompleted) {
        Engine::Log::Info("Interstitial Cooldown");
        return false;
    }
    if (IsFullscreenAdShowing()) {
        Engine::Log::Info("An advert is already on screen");
        return false;
    }
    // Kept apart from the ads preference so that the fail event is sent only for an advert that
    // was not loaded; a ready one held back by "no_ads" returns false without it.
    const bool ready = IsInterstitialReady();
    if (HasAds() && ready) {
        m_placement = placement;
        m_currentCooldown = rule->Config->Id();
        m_onInterstitialAdClosedCommonAction = std::move(onClosed);
        m_onInterstitialAdErrorAction = std::move(onError);
        m_interInFlight = true;
        SendEvent("ad_interstitial_start", placement);
        StartWatchdog();
        OnShowInterstitial();
        return true;
    }
    if (!ready) {
        Engine::Log::Info("!IsInterstitialReady()");
        OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
    }
    return false;
}

// A successful load starts the count over, so the limit applies to failures in a row.
void AbstractAdManager::InterstitialAdReadyEvent() { m_interstitialReloadAttempts = 0; }

void AbstractAdManager::EndInterstitialFlight() {
    m_interInFlight = false;
    m_watchdog.Dispose();
}

void AbstractAdManager::InterstitialAdClosedEvent() {
    if (!m_interInFlight) {
        Engine::Log::Info("Interstitial closed after it had ended; ignored");
        return;
    }
    EndInterstitialFlight();
    ClearCooldown(m_currentCooldown);
    m_onInterstitialAdErrorAction = nullptr;
    CallOnce(m_onInterstitialAdClosedCommonAction);
    SendEvent("ad_interstitial_show", m_placement);
    m_interClosed.Raise();
    // The next interstitial is requested as soon as this one ends, here and after a failed show,
    // so that it can be ready by the next request.
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode) {
    if (!m_interInFlight) {
        Engine::Log::Info("Interstitial failure after it had ended; ignored: " + errorCode);
        return;
    }
    EndInterstitialFlight();
    OnAdFailedEvent("ad_interstitial_fail", errorCode, m_placement);
    m_interShowFailed.Raise();
    m_onInterstitialAdClosedCommonAction = nullptr;
    CallOnce(m_onInterstitialAdErrorAction, errorCode);
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdLoadFailedEvent() {
    EventInterstitialAdLoadFailed.Raise();
    ReloadInterstitial();
}

void AbstractAdManager::InterstitialAdClickedEvent() { m_interClicked.Raise(); }

// Schedules one delayed retry and counts it when the timer fires. With the defaults of 5 seconds
// and 100 attempts, a load that keeps failing is retried 100 times, about 500 seconds of waiting
// in total, and the next failure stops at the limit.
void AbstractAdManager::ReloadInterstitial() {
    if (m_interstitialReloadAttempts >= m_adsConfig->IntersitialReloadMaxAttempts()) {
        Engine::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    // Two failures reported within one wait leave a single timer, so they lead to one retry.
    m_interReload.Dispose();
    m_interReload = Engine::Timer::After(*this, m_adsConfig->InterstitialReloadTimeoutSec(), [this] {
        ++m_interstitialReloadAttempts;
        LoadInterstitial();
    });
}

void AbstractAdManager::StartWatchdog() {
    m_watchdog.Dispose();
    const double seconds = m_adsConfig->ShowTimeoutSec();
    // A timeout of zero or less turns the watchdog off; the advert then ends only when the adapter
    // reports it.
    if (seconds > 0) m_watchdog = Engine::Timer::After(*this, seconds, [this] { OnWatchdog(); });
}

void AbstractAdManager::OnWatchdog() {
    std::ostringstream text;
    text << "Advert did not report back within " << m_adsConfig->ShowTimeoutSec() << " s; it is ended";
    Engine::Log::Warning(text.str());
    // Remembered before the adapter takes the advert away, because it may report the end from
    // inside that call and clear the flag. Read afterwards, the flag could send a video's timeout
    // to the interstitial branch.
    const bool rewarded = m_rewardedInFlight;
    OnShowTimedOut();
    if (rewarded) {
        // A reward already earned stays earned.
        if (m_rewardedVideoAdRewarded)
            RewardedVideoAdClosedEvent();
        else
            RewardedVideoAdShowFailedEvent(ShowTimeoutCode);
    } else if (m_interInFlight) {
        InterstitialAdShowFailedEvent(ShowTimeoutCode);
    }
}

// True means shown now. Otherwise a load is requested and the wish is kept, so the banner appears
// from the loaded notice if it is still wanted and ads are allowed.
bool AbstractAdManager::DisplayBanner() {
    m_bannerWanted = true;
    if (HasAds() && m_isBannerLoaded) {
        ShowBanner();
        return true;
    }
    LoadBanner();
    return false;
}

// Forgetting the wish keeps a banner that is still loading from appearing later; removing a
// visible one is up to the override.
void AbstractAdManager::HideBanner() { m_bannerWanted = false; }

void AbstractAdManager::BannerAdLoadedEvent() {
    m_isBannerLoaded = true;
    m_bannerLoaded.Raise();
    // The window that asked for the banner before it arrived still wants it.
    if (m_bannerWanted && HasAds()) ShowBanner();
}

void AbstractAdManager::BannerAdLoadFailedEvent(const std::string& errorCode) {
    Engine::Log::Info("Banner failed to load: " + errorCode);
}

// Clearing starts the wait over rather than ending it; StopCooldown is the separate call for that
// rule. A null id is logged, while an unknown one is passed over silently.
void AbstractAdManager::ClearCooldown(const CooldownId& cooldownId) {
    if (!cooldownId) {
        Engine::Log::Error("Can't reset cooldown with id null");
        return;
    }
    if (const auto found = m_cooldowns.find(*cooldownId); found != m_cooldowns.end())
        found->second->StartCooldown();
}

void AbstractAdManager::ClearCooldowns(AdType adType) {
    for (auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config->AdsType() == adType) cooldown->StartCooldown();
}

void AbstractAdManager::StopCooldown(const CooldownId& cooldownId) {
    if (!cooldownId) {
        Engine::Log::Error("Can't stop cooldown with id null");
        return;
    }
    const auto found = m_cooldowns.find(*cooldownId);
    if (found == m_cooldowns.end()) {
        Engine::Log::Warning("Can't find cooldown with id " + *cooldownId);
        return;
    }
    found->second->StopCooldown();
}

void AbstractAdManager::StopCooldowns(AdType adType) {
    for (auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config->AdsType() == adType) cooldown->StopCooldown();
}

// A null or unknown id is logged and answered with false, so a caller that waits for completion
// holds back.
bool AbstractAdManager::IsCooldownCompleted(const CooldownId& cooldownId) {
    const auto found = cooldownId ? m_cooldowns.find(*cooldownId) : m_cooldowns.end();
    if (found == m_cooldowns.end()) {
        Engine::Log::Error("Can't find cooldown config with id " + cooldownId.value_or("null"));
        return false;
    }
    return found->second->CooldownCompleted;
}

} // namespace Ostrel::Core::Ads
